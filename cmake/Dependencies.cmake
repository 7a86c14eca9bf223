# Every dependency is a Debian package installed by scripts/setup.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(date REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
# stb (libstb-dev) is header-only: <stb/stb_image.h>, its implementation compiled in platform/render/StbImage.cpp.

set(SKYDASH_PLATFORM_DEPS
  Threads::Threads nlohmann_json::nlohmann_json SQLite::SQLite3 glm::glm fmt::fmt date::date-tz pugixml::pugixml
  OpenSSL::Crypto)

# The HTTP client's transport (libcurl4-openssl-dev).
find_package(CURL REQUIRED)
list(APPEND SKYDASH_PLATFORM_DEPS CURL::libcurl)

# Physics (libbullet-dev): CMake's own FindBullet, single precision (the Debian default), gives BULLET_INCLUDE_DIRS
# and BULLET_LIBRARIES. Bullet's headers do not build cleanly under our warnings, so they come in as system headers.
find_package(Bullet REQUIRED)
add_library(skydash_bullet INTERFACE IMPORTED)
target_include_directories(skydash_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(skydash_bullet INTERFACE ${BULLET_LIBRARIES})
list(APPEND SKYDASH_PLATFORM_DEPS skydash_bullet)
