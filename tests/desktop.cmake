# The desktop side: the command line, the files that come with the program,
# the install tree and the Debian package.
add_executable(desktop_tests CommandLineTests.cpp DataFilesTests.cpp)
target_link_libraries(desktop_tests PRIVATE quillet_model Qt6::Core GTest::gtest_main)
target_compile_definitions(desktop_tests PRIVATE QUILLET_PATH="$<TARGET_FILE:quillet>"
                                                 QUILLET_VERSION="${PROJECT_VERSION}")
add_dependencies(desktop_tests quillet)
gtest_discover_tests(desktop_tests PROPERTIES TIMEOUT 60)

# What `cmake --install` and CPack make of the build, checked by the tools
# that read them.
add_test(NAME install_tree
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/InstallTreeTest.sh ${PROJECT_BINARY_DIR} ${QUILLET_APP_ID})
set_tests_properties(install_tree PROPERTIES TIMEOUT 120)
# A package of a sanitizer build is nothing anyone installs, and stripping and
# scanning its large programs takes minutes: the package is checked in the
# ordinary build only (CI also installs the real one).
if(NOT QUILLET_SANITIZE)
    add_test(NAME debian_package
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/PackageTest.sh ${PROJECT_BINARY_DIR} ${QUILLET_APP_ID})
    set_tests_properties(debian_package PROPERTIES TIMEOUT 300 RESOURCE_LOCK quillet_install_rules)
endif()

# The window's desktop behaviour, headless: start-up with a file, drops,
# the title, the status line, the dialogs' folders and the shortcuts.
add_executable(desktop_window_tests DesktopWindowTests.cpp WindowTestsMain.cpp)
target_link_libraries(desktop_window_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(desktop_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(desktop_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)

# The picture on screens of device pixel ratio 1 and 2, on the offscreen
# platform with two such screens.
add_executable(high_dpi_tests HighDpiTests.cpp)
target_link_libraries(high_dpi_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(high_dpi_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(high_dpi_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
# It reads the build tree's install rules, as the package test does: one at a time.
set_tests_properties(install_tree PROPERTIES RESOURCE_LOCK quillet_install_rules)

# The translators that start-up installs, from catalogues made by lrelease.
add_executable(translations_tests TranslationsTests.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/CoreTestMain.cpp)
target_link_libraries(translations_tests PRIVATE quillet_model Qt6::Core GTest::gtest)
target_compile_definitions(translations_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(translations_tests quillet)
gtest_discover_tests(translations_tests PROPERTIES TIMEOUT 60)
