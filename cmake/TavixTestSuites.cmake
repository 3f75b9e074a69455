# Read by CTest through a test program's TEST_INCLUDE_FILES (see tavix_test in TavixTargets.cmake): adds one CTest
# test per GoogleTest suite of the program, named <program>.<suite> and run as `<program> --gtest_filter=<suite>.*`.
# A suite's cases run one after the other in one process, each with its fixture's fresh state: starting a test
# process and its network namespace cost more than most cases do.
#   TAVIX_PROGRAM       the test program
#   TAVIX_LAUNCHER      what runs it (the network namespace wrapper), may be empty
#   TAVIX_X_DISPLAY_LAUNCHER  what runs a suite named ...OnAnXDisplay on an X display of its own, inside the above
#   TAVIX_SUITE_LIST    the cached list of add_test lines, made again whenever the program or this file is newer
#   TAVIX_PROPERTIES    the properties of each test (a CMake list)
if(NOT EXISTS "${TAVIX_PROGRAM}")
  add_test("${TAVIX_PROGRAM_NAME}_NOT_BUILT" "${TAVIX_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${TAVIX_SUITE_LIST}" OR "${TAVIX_PROGRAM}" IS_NEWER_THAN "${TAVIX_SUITE_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${TAVIX_SUITE_LIST}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${TAVIX_PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 60)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${TAVIX_PROGRAM} --gtest_list_tests failed (${listed}):\n${listing_errors}")
  endif()
  set(lines "")
  string(REPLACE "\n" ";" listing "${listing}")
  foreach(line IN LISTS listing)
    # A suite's line is its name and a dot at the start of the line (a parameter comment may follow); the cases
    # below it are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      # Named after program and suite: two programs may share a fixture, and so a suite's name.
      set(test "${TAVIX_PROGRAM_NAME}.${suite}")
      set(command "[==[${test}]==]")
      foreach(part IN LISTS TAVIX_LAUNCHER)
        string(APPEND command " [==[${part}]==]")
      endforeach()
      if(suite MATCHES "OnAnXDisplay$")
        string(APPEND command " [==[${TAVIX_X_DISPLAY_LAUNCHER}]==]")
      endif()
      string(APPEND command " [==[${TAVIX_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==]")
      string(APPEND lines "add_test(${command})\n")
      set(properties "")
      foreach(property IN LISTS TAVIX_PROPERTIES)
        string(APPEND properties " [==[${property}]==]")
      endforeach()
      string(APPEND lines "set_tests_properties([==[${test}]==] PROPERTIES${properties})\n")
    endif()
  endforeach()
  file(WRITE "${TAVIX_SUITE_LIST}" "${lines}")
endif()
include("${TAVIX_SUITE_LIST}")
