find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
  egl fmt freetype2 glesv2 harfbuzz libcurl libzip muparser openal openssl sdl2 stb zlib)
find_path(BULLET_INCLUDE btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE ${BULLET_INCLUDE} ${RECAST_INCLUDE})
target_link_libraries(libraries INTERFACE
  PkgConfig::PACKAGES Threads::Threads BulletCollision LinearMath Recast Detour DetourTileCache DetourCrowd)
target_link_options(libraries INTERFACE -Wl,--as-needed)
