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
