# The effects draw through the GPU, which the offscreen and software back ends do not offer: their
# Quick Tests run on an X server of their own (Mesa's software OpenGL) when xvfb-run is present.
find_program(VEX_XVFB_RUN xvfb-run)
if(VEX_XVFB_RUN)
    add_test(NAME clientqml_effects_quick
             COMMAND ${VEX_XVFB_RUN} -a -s "-screen 0 800x600x24"
                     $<TARGET_FILE:clientqml_quick_tests> -input ${CMAKE_CURRENT_LIST_DIR})
    set_tests_properties(clientqml_effects_quick PROPERTIES
        LABELS clientqml
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;VEX_UI_IDIOM=desktop;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0")
endif()
