# The build settings, which only build_settings.cpp sees.

if(VUSK_DEVELOPMENT)
  set(default_origin http://127.0.0.1:8787)
else()
  set(default_origin https://api.vusk.example)
endif()
set(VUSK_SERVER_ORIGIN ${default_origin} CACHE STRING "Origin of the game server")
set(VUSK_WEB_HOST vusk.example CACHE STRING "Host of invitation links")
set(VUSK_VERSION_CODE 1 CACHE STRING "Number by which the store orders builds")

set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp PROPERTIES
  SKIP_PRECOMPILE_HEADERS ON
  COMPILE_DEFINITIONS
  "VUSK_SERVER_ORIGIN=\"${VUSK_SERVER_ORIGIN}\";VUSK_WEB_HOST=\"${VUSK_WEB_HOST}\";VUSK_VERSION_CODE=${VUSK_VERSION_CODE}")
