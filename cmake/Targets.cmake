# How every target of the project is compiled, and the shapes that targets come in.

# The answer timer's shown values depend on plain double arithmetic, so nothing may be fused.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
add_compile_definitions(QT_NO_CAST_TO_ASCII)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(LEXORIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# lexorin_library(<name> SOURCES <files...> [USES <libraries...>])
# A library of the game. USES may name only libraries of its own layer or a lower one.
function(lexorin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES})
endfunction()

# lexorin_qml_library(<name> URI <module> SOURCES <files...> VIEWS <qml files...> [USES <libraries...>])
# A library that is also a QML module. Link `<name>plugin` to make its types known to the engine.
function(lexorin_qml_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;VIEWS;USES;IMPORTS")
    lexorin_library(${name} SOURCES ${arg_SOURCES} USES Qt6::Quick ${arg_USES})
    string(REPLACE "." "/" folder ${arg_URI})
    foreach(file IN LISTS arg_VIEWS)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    # The generated type registration includes each header by its bare name.
    foreach(file IN LISTS arg_SOURCES)
        cmake_path(GET file PARENT_PATH parent)
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${parent})
    endforeach()
    qt_add_qml_module(${name}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_IMPORTS}
        QML_FILES ${arg_VIEWS})
endfunction()

# lexorin_test(<name> SOURCES <files...> [USES <libraries...>])
# A GoogleTest program, run off screen under a Qt application; CTest sees each of its cases.
function(lexorin_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_main ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# lexorin_test_helper(<name> FOR <test> SOURCES <files...> [USES <libraries...>])
# A program that a test starts. The test finds its path in a macro of the same name in capitals.
function(lexorin_test_helper name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOR" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/helpers)
    string(TOUPPER ${name} macro)
    target_compile_definitions(${arg_FOR} PRIVATE ${macro}="$<TARGET_FILE:${name}>")
    add_dependencies(${arg_FOR} ${name})
endfunction()
