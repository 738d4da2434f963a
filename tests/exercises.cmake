# Exercises made to order: the generator's graphs measured against the
# picture's own placement and font (offscreen, no window).
add_executable(exercise_generator_tests ExerciseGeneratorTests.cpp)
target_link_libraries(exercise_generator_tests PRIVATE quillet_picture GTest::gtest)
target_include_directories(exercise_generator_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(exercise_generator_tests PROPERTIES TIMEOUT 300)

# quillet-mst --generate as a black box.
quillet_add_mst_test(mst_generate_tests MstGenerateTests.cpp)
target_link_libraries(mst_generate_tests PRIVATE quillet_formats)

# quillet-mst --worksheet as a black box, its PDF read back with poppler.
quillet_add_mst_test(mst_worksheet_tests MstWorksheetTests.cpp)
target_link_libraries(mst_worksheet_tests PRIVATE Qt6::Gui)

# The lesson graphs as the build writes them, each note checked of its file.
add_executable(lesson_graph_tests LessonGraphTests.cpp)
target_link_libraries(lesson_graph_tests PRIVATE quillet_model GTest::gtest_main)
target_compile_definitions(lesson_graph_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(lesson_graph_tests lesson-graphs sample-graph)
gtest_discover_tests(lesson_graph_tests PROPERTIES TIMEOUT 60)

# The exercises' room in the window, headless: New exercise, Examples, Export
# worksheet, and the dialog of the new exercise.
add_executable(exercises_window_tests ExercisesWindowTests.cpp WindowTestsMain.cpp)
target_link_libraries(exercises_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(exercises_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(exercises_window_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(exercises_window_tests lesson-graphs sample-graph)
gtest_discover_tests(exercises_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
