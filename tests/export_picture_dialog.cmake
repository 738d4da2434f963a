# The Export picture dialog itself, headless: which of its options can be set
# for the name typed and the filter chosen.
add_executable(export_picture_dialog_tests ExportPictureDialogTests.cpp)
target_link_libraries(export_picture_dialog_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(export_picture_dialog_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(export_picture_dialog_tests PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
