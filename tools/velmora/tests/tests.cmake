# The start of the client, as a player starts it, under Xvfb: the window, its screenshot, quitting
# on request and a second instance; and each failure of the start by its exit status, through the
# test variant of the program with its own compiled resources.
add_executable(velmora-startup-check ${CMAKE_CURRENT_LIST_DIR}/StartupCheck.cpp)
velmora_program_setup(velmora-startup-check)

set(resources_dir ${CMAKE_CURRENT_LIST_DIR}/resources)
set(windows_dir ${PROJECT_SOURCE_DIR}/qml/windows)

# velmora_test_resources(NAME [SCRIPT file] [WINDOW relative-path file]): NAME.rcc with the script
# at ":/PokerConfiguration.js" (none when not given) and the root windows, one of them replaced.
function(velmora_test_resources name)
    cmake_parse_arguments(ARG "" "SCRIPT" "WINDOW" ${ARGN})
    set(text "<RCC><qresource prefix=\"/\">\n")
    if(ARG_SCRIPT)
        string(APPEND text "<file alias=\"PokerConfiguration.js\">${ARG_SCRIPT}</file>\n")
    endif()
    foreach(file IN LISTS VEX_ROOT_WINDOW_FILES)
        set(path ${windows_dir}/${file})
        if(ARG_WINDOW)
            list(GET ARG_WINDOW 0 replaced)
            list(GET ARG_WINDOW 1 replacement)
            if(file STREQUAL replaced)
                set(path ${replacement})
            endif()
        endif()
        string(APPEND text "<file alias=\"qml/${file}\">${path}</file>\n")
    endforeach()
    string(APPEND text "</qresource></RCC>\n")
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/startup-${name}.qrc)
    file(WRITE ${qrc} "${text}")
    qt_add_binary_resources(velmora_startup_${name} ${qrc} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/startup-${name}.rcc)
    add_dependencies(velmora-startup-check velmora_startup_${name})
endfunction()

set(shipped_script ${CMAKE_CURRENT_SOURCE_DIR}/PokerConfiguration.js)
velmora_test_resources(good SCRIPT ${shipped_script})
velmora_test_resources(no-script)
velmora_test_resources(not-function SCRIPT ${resources_dir}/ScriptNotFunction.js)
velmora_test_resources(script-fails SCRIPT ${resources_dir}/ScriptFails.js)
velmora_test_resources(invalid SCRIPT ${resources_dir}/ScriptInvalid.js)
velmora_test_resources(no-form SCRIPT ${shipped_script}
                       WINDOW desktop/MainWindowDesktop.qml ${resources_dir}/MainWindowNoForm.qml)
velmora_test_resources(loader-gives-up SCRIPT ${resources_dir}/ScriptAutoUpdate.js
                       WINDOW desktop/ApplicationLoaderWindowDesktop.qml ${resources_dir}/LoaderGivesUp.qml)
velmora_test_resources(auto-update SCRIPT ${resources_dir}/ScriptAutoUpdate.js)

# The screen check of the tiled table windows, on pictures of known pixels (no X server needed).
find_program(PYTHON3 python3)
if(PYTHON3)
    add_test(NAME velmora_table_windows_shot_check
             COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/table-windows-shot-test.py)
endif()

find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
    return()
endif()
set(run_script ${CMAKE_CURRENT_LIST_DIR}/run-velmora.sh)
# The X server, D-Bus, GL and QML engine libraries keep allocations to process exit, which the leak
# checker of sanitizer builds would report as the gallery's would.
set(check_env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0")
add_test(NAME velmora_start_window_and_quit
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1000x24" bash ${run_script} window $<TARGET_FILE:velmora>)
add_test(NAME velmora_update_stage_asks_to_retry
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1000x24" bash ${run_script} update-asks
                 $<TARGET_FILE:velmora-startup-check> --test-resources ${CMAKE_CURRENT_BINARY_DIR}/startup-auto-update.rcc)
add_test(NAME velmora_two_tables_tiled
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1000x24" bash ${CMAKE_CURRENT_LIST_DIR}/tables-tiled.sh
                 $<TARGET_FILE:velmora> $<TARGET_FILE:velmora-testserver> ${CMAKE_CURRENT_BINARY_DIR}/two-tables.png)
add_test(NAME velmora_startup_trace
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1000x24" bash ${run_script} trace $<TARGET_FILE:velmora>)
# name | expected status | resources | a text the output must hold | extra arguments
foreach(row
        "no_script|163|no-script|Please check PokerConfiguration.js location."
        "not_function|164|not-function|doesn't contain proper configurePoker() function"
        "script_fails|165|script-fails|Configuration ERROR: no lobby for desktop"
        "invalid_configuration|166|invalid|cardSqueezeMaxCards must be greater than zero"
        "no_main_form|255|no-form|Invalid root Quick Window - no MainForm, exit."
        "web_engine_too_old|181|good|needs Qt WebEngine with Chromium 9999 or newer|--test-web-engine-minimum|9999"
        "non_utf8_argument|1|good|CStringUtf8: UTF-8 encoding error.|--bad-argument"
        "loader_ended_without_success|255|loader-gives-up|succeeded: false , cancelled: true")
    string(REPLACE "|" ";" row "${row}")
    list(POP_FRONT row name status resources text)
    add_test(NAME velmora_exit_${name}
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1000x24" bash ${run_script} status ${status} "${text}"
                     $<TARGET_FILE:velmora-startup-check> --test-resources ${CMAKE_CURRENT_BINARY_DIR}/startup-${resources}.rcc ${row})
endforeach()
get_property(velmora_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${velmora_tests} PROPERTIES LABELS velmora TIMEOUT 180 ENVIRONMENT "${check_env}")
