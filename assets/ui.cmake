# The interface's data: panel files (assets/ui/panels/<name>.json -> "UI/Panels/<name>") and the
# text styles (assets/ui/styles.json -> "UI/styles"), copied as they are.
set(BS_UI ${CMAKE_CURRENT_SOURCE_DIR}/ui)
file(GLOB BS_UI_PANELS CONFIGURE_DEPENDS ${BS_UI}/panels/*.json)
set(BS_UI_OUTPUTS)
foreach(source ${BS_UI_PANELS} ${BS_UI}/styles.json)
  if(source MATCHES "/panels/")
    get_filename_component(file ${source} NAME)
    set(out ${BS_RESOURCE_DIR}/UI/Panels/${file})
  else()
    set(out ${BS_RESOURCE_DIR}/UI/styles.json)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${out}
    DEPENDS ${source} VERBATIM)
  list(APPEND BS_UI_OUTPUTS ${out})
endforeach()
add_custom_target(ui_data DEPENDS ${BS_UI_OUTPUTS})
add_dependencies(resources ui_data)

# The interface's sprites, painted by uiart from the shapes in assets/ui/art: the pages of pictures
# ("interface", "menus" for the menus' big pictures and "bonus" for the odd floors' pictures) and
# one atlas file per art file (the
# files named *symbols.json hold only shared drawings).
file(GLOB BS_UI_ART CONFIGURE_DEPENDS ${BS_UI}/art/*.json)
set(BS_UI_SPRITES ${BS_RESOURCE_DIR}/Sprites/interface.png ${BS_RESOURCE_DIR}/Sprites/menus.png
  ${BS_RESOURCE_DIR}/Sprites/bonus.png)
foreach(source ${BS_UI_ART})
  get_filename_component(atlas ${source} NAME_WE)
  if(NOT atlas MATCHES "symbols$")
    list(APPEND BS_UI_SPRITES ${BS_RESOURCE_DIR}/Sprites/${atlas}.json)
  endif()
endforeach()
add_custom_command(OUTPUT ${BS_UI_SPRITES}
  COMMAND uiart ${BS_UI}/art ${BS_RESOURCE_DIR} ${CMAKE_BINARY_DIR}/art_previews
  DEPENDS uiart ${BS_UI_ART}
  COMMENT "Painting the interface sprites" VERBATIM)
add_custom_target(ui_sprites DEPENDS ${BS_UI_SPRITES})
add_dependencies(resources ui_sprites)
