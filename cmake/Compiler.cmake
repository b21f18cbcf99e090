# How every file is compiled, and the two functions that make targets.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Aisle One needs Clang 16 or later: g++ 12 silently miscompiles coroutines. "
                      "Use scripts/play, or `cmake --preset release`.")
endif()

option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  -ffp-contract=off            # Money is true single precision, the same on every processor.
  -fno-c++-static-destructors  # Shutting down is explicit; nothing depends on the order of globals.
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${CMAKE_SOURCE_DIR}/src)

if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(sources_in result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} ${CMAKE_BINARY_DIR}/Empty.cpp PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDER...): a library of every source in the folders. It is linked whole, because a component type
# that only an asset names has no other caller.
function(add_layer name)
  sources_in(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
endfunction()

# add_program(NAME FOLDERS folder... LINKS library...)
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "FOLDERS;LINKS")
  sources_in(sources ${program_FOLDERS})
  add_executable(${name} ${sources})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${program_LINKS})
  get_property(layers GLOBAL PROPERTY LAYERS)
  list(JOIN layers "," layers)
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layers}")
endfunction()
