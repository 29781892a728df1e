# Baking turns the sources in art/ into the files that the game loads.

# Debian's own interpreter comes first: another one on PATH may lack parts of the standard library.
find_program(LEXORIN_PYTHON python3 HINTS /usr/bin REQUIRED)

set(LEXORIN_ART_DIR ${PROJECT_SOURCE_DIR}/art)
set(LEXORIN_ASSET_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/asset)
# Baked files that are compiled into the program instead of lying beside it.
set(LEXORIN_BUILTIN_DIR ${PROJECT_BINARY_DIR}/builtin)

# lexorin_bake(<list> SCRIPT <file> ARGS <arguments...> OUTPUT <files...> DEPENDS <sources...>)
# One baking step, run when a source or the baker changes. Its outputs are appended to the variable <list>.
function(lexorin_bake list)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT" "ARGS;OUTPUT;DEPENDS")
    file(GLOB baker CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.py)
    list(GET arg_OUTPUT 0 first)
    cmake_path(GET first FILENAME label)
    cmake_path(GET first PARENT_PATH folder)
    add_custom_command(
        OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${LEXORIN_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT} ${arg_ARGS}
        DEPENDS ${baker} ${arg_DEPENDS}
        COMMENT "Baking ${label}"
        VERBATIM)
    set(${list} ${${list}} ${arg_OUTPUT} PARENT_SCOPE)
endfunction()
