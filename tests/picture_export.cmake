# The exported pictures: PNG, SVG, PDF and TikZ from the window's File menu
# and from quillet-mst, read back with Qt, poppler and pdflatex.
add_executable(picture_export_tests PictureExportTests.cpp WindowTestsMain.cpp)
target_link_libraries(picture_export_tests PRIVATE quillet_gui Qt6::Svg GTest::gtest)
target_include_directories(picture_export_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(picture_export_tests PRIVATE
    QUILLET_MST_PATH="$<TARGET_FILE:quillet-mst>")
add_dependencies(picture_export_tests quillet-mst)
gtest_discover_tests(picture_export_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
