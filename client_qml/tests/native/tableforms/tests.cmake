# Windows, the clipboard and QML forms want a GUI application: the crash tests' main makes one, off screen.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../crash/main.cpp)
gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer})
