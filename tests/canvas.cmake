# The canvas that every picture is painted with: its text against Qt's own
# drawing, pixel for pixel. No window.
add_executable(canvas_tests CanvasTextTests.cpp PictureItemsTests.cpp WindowTestsMain.cpp)
target_link_libraries(canvas_tests PRIVATE quillet_picture Qt6::Widgets GTest::gtest)
target_include_directories(canvas_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(canvas_tests PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
