# How a folder becomes a target. Sources are found by folder, so adding a file needs no edit here.

# A target that only holds a precompiled header for others to reuse.
function(vusk_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> ${ARGN})
endfunction()

vusk_precompiled_header(vusk_pch)

# The .cpp files below FOLDERS (default: the current one), less those whose path below the project matches EXCLUDE.
function(vusk_sources out)
  cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vusk_library(name [OPTIMISED] [FOLDERS ...] [EXCLUDE regex] [PUBLIC ...] [PRIVATE ...])
# OPTIMISED keeps search-heavy code fast whatever the preset. A file named main.cpp never joins a library.
function(vusk_library name)
  cmake_parse_arguments(ARG "OPTIMISED" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  vusk_sources(sources FOLDERS ${ARG_FOLDERS} EXCLUDE ${ARG_EXCLUDE})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(ARG_OPTIMISED)
    target_compile_options(${name} PRIVATE -O2)
  else()
    target_precompile_headers(${name} REUSE_FROM vusk_pch)
  endif()
endfunction()
