# Every layer is one library made of all the sources below its folder, so that
# adding a file never needs a change here.
#
# A layer sees its own headers and those of the layers it links, nothing above: its include
# folder in the build holds one link, NAME -> src/NAME, so `#include "game/..."` in the runtime
# is simply not found.
function(haldrun2_layer_includes name dir)
    set(root "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${dir}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${name} PUBLIC "${root}")
endfunction()

function(haldrun2_layer name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c" "${dir}/*.S")
    add_library(${name} STATIC ${sources})
    haldrun2_layer_includes(${name} "${dir}")
endfunction()

# The physics engine stays inside the bridge (src/vorrel/physics): every other source is
# compiled with its type names poisoned, so naming one (in a header of ours or through the
# engine's own headers) fails the build. The names come from the engine's headers.
function(haldrun2_engine_guard out)
    get_target_property(dirs box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
    find_path(HALDRUN2_BOX2D_INCLUDE box2d/box2d.h HINTS ${dirs})
    file(GLOB headers "${HALDRUN2_BOX2D_INCLUDE}/box2d/*.h")
    set(names "")
    foreach(h ${headers})
        file(STRINGS "${h}" lines REGEX "^[ \t]*(class|struct)[ \t]+(B2_API[ \t]+)?b2[A-Za-z0-9_]+")
        foreach(l ${lines})
            string(REGEX REPLACE "^[ \t]*(class|struct)[ \t]+(B2_API[ \t]+)?(b2[A-Za-z0-9_]+).*" "\\3" n "${l}")
            list(APPEND names ${n})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    list(LENGTH names count)
    if(count LESS 20)
        message(FATAL_ERROR "The physics engine's type names were not found in ${HALDRUN2_BOX2D_INCLUDE}/box2d")
    endif()
    list(JOIN names " " joined)
    set(guard "${PROJECT_BINARY_DIR}/layers/engine_guard.h")
    file(WRITE "${guard}.new"
        "// Made by cmake/Layers.cmake: the physics engine's types, unusable outside the bridge.\n"
        "#ifndef HALDRUN2_PHYSICS_BRIDGE\n#pragma GCC poison ${joined}\n#endif\n")
    file(COPY_FILE "${guard}.new" "${guard}" ONLY_IF_DIFFERENT)
    set(${out} "${guard}" PARENT_SCOPE)
endfunction()

# Sources (or targets) that are the bridge, or look behind it on purpose: its tests and the
# engine's benchmark.
function(haldrun2_behind_the_bridge target)
    target_compile_definitions(${target} PRIVATE HALDRUN2_PHYSICS_BRIDGE)
endfunction()
