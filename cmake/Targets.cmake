# What every target of the project shares.

option(ORV_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# To try a newer compiler before its new warnings are mended: cmake --compile-no-warning-as-error.
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
# The optimiser of g++ 12 raises these two falsely, inside std::variant and std::string.
add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized> $<$<CONFIG:Release>:-Wno-restrict>)
add_compile_definitions(GLM_FORCE_CTOR_INIT) # Vectors start at zero, and rotations as none.
add_link_options(-rdynamic -Wl,--as-needed)  # Stack traces name their functions.
include_directories(${PROJECT_SOURCE_DIR})

if(ORV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

set(ORV_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <list> <map> <memory> <optional> <span>
    <string> <typeindex> <unordered_map> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source below the current folder but Main.cpp, so that a new file needs no listing.
function(orv_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${ORV_COMMON_HEADERS} ${ARGN})
endfunction()

# Links pkg-config packages to `target` without showing them to its users.
function(orv_uses target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()
