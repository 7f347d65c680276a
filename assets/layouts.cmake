# Binary floor layouts: layoutc encodes each source assets/layouts/<name>.json into the resource
# "Floors/Layouts/Binary/<name>" (no extension), and a test checks the whole content folder.
file(GLOB BS_LAYOUT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/layouts/*.json)
set(BS_LAYOUT_OUTPUTS)
foreach(src ${BS_LAYOUT_SOURCES})
  get_filename_component(name ${src} NAME_WLE)
  set(out ${BS_RESOURCE_DIR}/Floors/Layouts/Binary/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND layoutc encode ${src} ${out}
    DEPENDS layoutc ${src} VERBATIM)
  list(APPEND BS_LAYOUT_OUTPUTS ${out})
endforeach()
add_custom_target(layouts DEPENDS ${BS_LAYOUT_OUTPUTS})
add_dependencies(resources layouts)

if(BS_TESTS)
  enable_testing()
  add_test(NAME layoutc_check COMMAND layoutc check ${CMAKE_CURRENT_SOURCE_DIR})
endif()
