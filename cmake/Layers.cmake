# Warnings for our own code; third-party headers are included as system headers.
add_library(bs_warnings INTERFACE)
target_compile_options(bs_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_include_directories(bs_warnings INTERFACE ${PROJECT_SOURCE_DIR})
# GCC 12 (Debian 12's) warns inside its own standard library once std::string and std::vector calls
# are inlined into ours, about code that is fine: a string literal added to a std::string
# (-Wrestrict, an overlap of 2^63 bytes) and a range appended to a std::vector of bytes
# (-Warray-bounds, -Wstringop-overflow, -Wstringop-overread). GCC 13 no longer does; these stay on
# for every other compiler, and the sanitizer builds check the same faults as they run.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(bs_warnings INTERFACE
    -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(BS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# bs_sanitizer_exception(SOURCE CHECK...): builds one translation unit holding a third-party decoder
# without the named undefined-behaviour checks. Only for faults of that decoder that are harmless and
# that we cannot mend in its header; each call says which fault it is.
function(bs_sanitizer_exception source)
  foreach(check ${ARGN})
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=${check})
  endforeach()
endfunction()

# The decoders of the engine's own sounds and pictures, wherever they are built.
function(bs_decoder_sanitizer_exceptions)
  # stb_image copies zero bytes from a null buffer when a PNG holds an empty data chunk, which the
  # format allows: memcpy(NULL, p, 0).
  bs_sanitizer_exception(${PROJECT_SOURCE_DIR}/engine/render/StbImplementation.cpp nonnull-attribute)
  # stb_vorbis, on damaged streams: turns an infinite power into an int while it sizes a codebook's
  # value table (whatever it gives, the size is checked before use), and builds bit masks and
  # codeword sums that overflow a signed int (they wrap, and a bad code is then not found). Its
  # memory use stays under AddressSanitizer.
  bs_sanitizer_exception(${PROJECT_SOURCE_DIR}/engine/audio/StbVorbis.cpp
    float-cast-overflow signed-integer-overflow shift)
endfunction()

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
