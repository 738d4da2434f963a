# Grading a learner's run step by step: model only, no screen.
add_executable(grading_tests GradingTests.cpp)
target_link_libraries(grading_tests PRIVATE quillet_model GTest::gtest_main)
target_include_directories(grading_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The answer fuzzer's seeds and every input it ever broke are replayed.
target_compile_definitions(grading_tests PRIVATE QUILLET_FUZZ_DIR="${PROJECT_SOURCE_DIR}/fuzz")
gtest_discover_tests(grading_tests PROPERTIES TIMEOUT 120)

# quillet-mst --grade as a black box.
quillet_add_mst_test(mst_grade_tests MstGradeTests.cpp)
