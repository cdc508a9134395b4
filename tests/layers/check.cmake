# Compiles each planted source as the build compiles a source of its layer (the layer target's
# include folders and compile options, |-separated) and checks that the build refuses it, with the
# reason named; the allowed source must compile with the same flags.
#   cmake -DCXX=... -DRUNTIME_INCLUDES=... -DRUNTIME_OPTIONS=... -DGAME_INCLUDES=... -DGAME_OPTIONS=...
#         -DDIR=... -P check.cmake
function(compile name includes options out_rc out_text)
    set(flags -std=c++20 -fsyntax-only ${options})
    foreach(d ${includes})
        list(APPEND flags "-I${d}")
    endforeach()
    execute_process(COMMAND "${CXX}" ${flags} "${DIR}/${name}" RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
    set(${out_rc} ${rc} PARENT_SCOPE)
    set(${out_text} "${o}${e}" PARENT_SCOPE)
endfunction()

set(failures 0)
function(expect name includes options pattern)
    compile(${name} "${includes}" "${options}" rc text)
    if(pattern STREQUAL "")
        if(NOT rc EQUAL 0)
            message(SEND_ERROR "${name} should compile:\n${text}")
        endif()
    elseif(rc EQUAL 0)
        message(SEND_ERROR "${name} compiled: the build let it through")
    elseif(NOT text MATCHES "${pattern}")
        message(SEND_ERROR "${name} failed, but not for the reason expected (${pattern}):\n${text}")
    else()
        message(STATUS "${name}: refused as it should be")
    endif()
endfunction()

foreach(v RUNTIME_INCLUDES RUNTIME_OPTIONS GAME_INCLUDES GAME_OPTIONS)
    string(REPLACE "|" ";" ${v} "${${v}}")
endforeach()
expect(allowed.cpp "${GAME_INCLUDES}" "${GAME_OPTIONS}" "")
expect(upward_include.cpp "${RUNTIME_INCLUDES}" "${RUNTIME_OPTIONS}" "game/core/G.h")
expect(engine_type_in_header.cpp "${GAME_INCLUDES}" "${GAME_OPTIONS}" "poisoned")
expect(engine_include.cpp "${GAME_INCLUDES}" "${GAME_OPTIONS}" "poisoned")
