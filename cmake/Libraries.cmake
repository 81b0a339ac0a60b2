find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
pkg_check_modules(NETWORK REQUIRED IMPORTED_TARGET libcurl zlib libcrypto)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What every source file may use.
add_library(grellan-common INTERFACE)
target_link_libraries(grellan-common INTERFACE fmt::fmt glm::glm Threads::Threads)

# What only the host's source files may use.
add_library(grellan-platform INTERFACE)
target_link_libraries(grellan-platform INTERFACE
    PkgConfig::MEDIA PkgConfig::NETWORK nlohmann_json::nlohmann_json yaml-cpp ${RECAST} ${DETOUR})

add_library(grellan-server INTERFACE)
target_link_libraries(grellan-server INTERFACE PkgConfig::HTTPLIB)
