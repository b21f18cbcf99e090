# The libraries that the engine wraps. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET
  bullet egl freetype2 glesv2 libcrypto libcurl libunibreak openal sdl2 sqlite3 stb)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd DetourTileCache)

# The precompiled header must see the same definitions as the files that use it.
target_link_libraries(precompiled PRIVATE glm::glm fmt::fmt)

set(ENGINE_LIBRARIES PkgConfig::wrapped recast yaml-cpp Threads::Threads)
