# Every library comes from a package of packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet openal imgui stb yaml-cpp tinyobjloader libcurl zlib libzip libmd libutf8proc)

# These ship neither a usable CMake package nor a pkg-config file.
foreach(name Recast Detour DetourCrowd meshoptimizer)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND PLAIN_LIBRARIES ${${name}_LIBRARY})
endforeach()

set(ENGINE_LIBRARIES PkgConfig::SYSTEM ${PLAIN_LIBRARIES} spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads)
