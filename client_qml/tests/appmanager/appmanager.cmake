# Qt Tests of the QML application manager: its meta-object interface, the alerts answered by a QML
# main form, its QML-facing operations, and the table, tournament and login flows driven by scripted
# notifications against a recording forms manager.
file(GLOB appmanager_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_executable(clientqml_appmanager_tests ${appmanager_test_sources})
set_target_properties(clientqml_appmanager_tests PROPERTIES AUTOMOC ON)
target_link_libraries(clientqml_appmanager_tests PRIVATE clientqml Qt6::Test Qt6::Quick Qt6::Qml)
vex_warnings(clientqml_appmanager_tests)
add_test(NAME clientqml_appmanager COMMAND clientqml_appmanager_tests)
set_tests_properties(clientqml_appmanager PROPERTIES LABELS clientqml
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
