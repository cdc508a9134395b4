# Compares docs/component-kinds.md with what `layoutcheck --vocabulary` prints now.
execute_process(COMMAND ${TOOL} --vocabulary OUTPUT_VARIABLE now RESULT_VARIABLE status)
file(READ ${PAGE} page)
if(NOT page STREQUAL now)
    message(FATAL_ERROR "docs/component-kinds.md is out of date with the kind table: rewrite it with\n"
                        "  build/tools/layoutcheck/layoutcheck --vocabulary > docs/component-kinds.md")
endif()
