# The compiler and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await expressions twice. "
    "Build with Clang 19: run scripts/build, or configure with `cmake --preset dev`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(
  -Wall -Wextra -Wpedantic -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor
  -Wno-missing-field-initializers  # Records name only the fields that differ from their defaults.
  -Wno-deprecated-declarations     # The standard library of GCC 12 trips this inside std::stable_sort.
  -pthread
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-pthread -fuse-ld=lld-19)
add_compile_definitions(VUSK_DEVELOPMENT=$<BOOL:${VUSK_DEVELOPMENT}> _GLIBCXX_ASSERTIONS)
include_directories(${PROJECT_SOURCE_DIR})

if(VUSK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
