# The pictures page (cards of every suit and skin, chips of every series, felts) drawn on an X
# server and saved; the check wants the window's size and a picture that is not blank.
if(VEX_TESTS AND XVFB_RUN)
    set(shot ${CMAKE_CURRENT_BINARY_DIR}/gallery-pictures.png)
    add_test(NAME velmora_gallery_screenshot_pictures
             COMMAND sh -c "rm -f '${shot}' && ${XVFB_RUN} -a -s '-screen 0 1600x1000x24' $<TARGET_FILE:velmora-gallery> --page pictures --screenshot '${shot}' && $<TARGET_FILE:velmora-gallery-check> '${shot}' 1280 800")
    set_tests_properties(velmora_gallery_screenshot_pictures PROPERTIES LABELS gallery
                         ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0"
                         RUN_SERIAL TRUE)
endif()
