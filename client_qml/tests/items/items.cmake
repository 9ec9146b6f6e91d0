# Qt Tests of the native helper items (image viewer, loaders, caches, sprite sheets, chip stacks,
# text fitting and formatting, window catchers and layouts, web requests); the fixtures are written by
# the tests into temporary folders, and the web tests talk to a loopback server of their own.
file(GLOB item_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_executable(clientqml_items_tests ${item_test_sources})
set_target_properties(clientqml_items_tests PROPERTIES AUTOMOC ON)
target_link_libraries(clientqml_items_tests PRIVATE clientqml Qt6::Test Qt6::Svg Qt6::Network)
vex_warnings(clientqml_items_tests)
add_test(NAME clientqml_items COMMAND clientqml_items_tests)
set_tests_properties(clientqml_items PROPERTIES LABELS clientqml
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
