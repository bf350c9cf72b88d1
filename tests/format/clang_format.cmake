# Fails, naming each file and line, when a C or C++ source that git tracks is
# not laid out as the repository's .clang-format says. Variables (-D):
#   SOURCE_DIR    the checkout
#   GIT           the git binary
#   CLANG_FORMAT  the clang-format binary
execute_process(COMMAND ${GIT} ls-files -- *.c *.cc *.cpp *.h *.hpp
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the tracked sources (the check needs a git checkout): ${err}")
endif()
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" sources "${listed}")
if(NOT sources)
  message(FATAL_ERROR "git lists no C or C++ source in ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE found)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not as .clang-format lays it out (run clang-format -i on these files):\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources as .clang-format lays them out")
