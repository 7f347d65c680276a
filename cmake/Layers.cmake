# Warnings for our own code; third-party headers are included as system headers.
add_library(bs_warnings INTERFACE)
target_compile_options(bs_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_include_directories(bs_warnings INTERFACE ${PROJECT_SOURCE_DIR})

if(BS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# bs_layer(NAME DIR [DEPS ...]): one static library of every .cpp below DIR.
# A folder without sources yet becomes an interface library so dependents still link.
function(bs_layer name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC bs_warnings ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE bs_warnings ${ARG_DEPS})
  endif()
endfunction()

# bs_tool(NAME DIR [DEPS ...]): one build-time program of every .cpp below DIR, put in bin/.
function(bs_tool name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE bs_warnings ${ARG_DEPS})
  endif()
endfunction()
