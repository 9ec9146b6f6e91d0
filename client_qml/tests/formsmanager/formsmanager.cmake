# Qt Tests of the forms manager against a QML test main form, under the offscreen platform.
file(GLOB formsmanager_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_executable(clientqml_formsmanager_tests ${formsmanager_test_sources})
set_target_properties(clientqml_formsmanager_tests PROPERTIES AUTOMOC ON)
target_compile_definitions(clientqml_formsmanager_tests PRIVATE FORMS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(clientqml_formsmanager_tests PRIVATE clientqml Qt6::Test Qt6::Quick Qt6::Qml)
vex_warnings(clientqml_formsmanager_tests)
add_test(NAME clientqml_formsmanager COMMAND clientqml_formsmanager_tests)
set_tests_properties(clientqml_formsmanager PROPERTIES LABELS clientqml
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software")
