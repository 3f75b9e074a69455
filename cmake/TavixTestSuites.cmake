# Read by CTest through a test program's TEST_INCLUDE_FILES (see tavix_test in TavixTargets.cmake): adds one CTest
# test per GoogleTest suite of the program, named <program>.<suite> and run as `<program> --gtest_filter=<suite>.*`.
# A suite's cases run one after the other in one process, each with its fixture's fresh state: starting a test
# process and its network namespace cost more than most cases do. A value-parameterised suite listed in
# TAVIX_EACH_PARAMETER is one test per parameter instead, <program>.<suite>/<parameter>, run as
# `<program> --gtest_filter=<suite>.*/<parameter>`.
#   TAVIX_PROGRAM       the test program
#   TAVIX_LAUNCHER      what runs it (the network namespace wrapper), may be empty
#   TAVIX_X_DISPLAY_LAUNCHER  what runs a suite named ...OnAnXDisplay on an X display of its own, inside the above
#   TAVIX_SUITE_LIST    the cached list of add_test lines, made again whenever the program or this file is newer
#   TAVIX_PROPERTIES    the properties of each test (a CMake list)
#   TAVIX_EACH_PARAMETER  the suites that become one test per parameter (a CMake list)
#   TAVIX_LONG_SUITES   the suites CTest starts among the first (a CMake list): their COST is above any test's time
if(NOT EXISTS "${TAVIX_PROGRAM}")
  add_test("${TAVIX_PROGRAM_NAME}_NOT_BUILT" "${TAVIX_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${TAVIX_SUITE_LIST}" OR "${TAVIX_PROGRAM}" IS_NEWER_THAN "${TAVIX_SUITE_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${TAVIX_SUITE_LIST}"
   OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${TAVIX_SUITE_LIST}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${TAVIX_PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 60)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${TAVIX_PROGRAM} --gtest_list_tests failed (${listed}):\n${listing_errors}")
  endif()
  set(lines "")
  # One test: named after program and suite (two programs may share a fixture, and so a suite's name), running the
  # cases the filter picks.
  macro(tavix_add_suite_test name filter)
    set(test "${TAVIX_PROGRAM_NAME}.${name}")
    set(command "[==[${test}]==]")
    foreach(part IN LISTS TAVIX_LAUNCHER)
      string(APPEND command " [==[${part}]==]")
    endforeach()
    if(suite MATCHES "OnAnXDisplay$")
      string(APPEND command " [==[${TAVIX_X_DISPLAY_LAUNCHER}]==]")
    endif()
    string(APPEND command " [==[${TAVIX_PROGRAM}]==] [==[--gtest_filter=${filter}]==]")
    string(APPEND lines "add_test(${command})\n")
    set(properties "")
    foreach(property IN LISTS TAVIX_PROPERTIES)
      string(APPEND properties " [==[${property}]==]")
    endforeach()
    list(FIND TAVIX_LONG_SUITES "${suite}" long_at)
    if(long_at GREATER -1)
      string(APPEND properties " COST 1000")
    endif()
    string(APPEND lines "set_tests_properties([==[${test}]==] PROPERTIES${properties})\n")
  endmacro()
  string(REPLACE "\n" ";" listing "${listing}")
  set(each_parameter FALSE)
  foreach(line IN LISTS listing)
    # A suite's line is its name and a dot at the start of the line (a parameter comment may follow); the cases
    # below it are indented, a parameterised case's name ending in /<parameter>.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      # (list(FIND): CTest reads this file without the policies that if(IN_LIST) needs.)
      list(FIND TAVIX_EACH_PARAMETER "${suite}" listed_at)
      set(each_parameter FALSE)
      if(listed_at GREATER -1)
        set(each_parameter TRUE)
        set(parameters "")
      else()
        tavix_add_suite_test("${suite}" "${suite}.*")
      endif()
    elseif(each_parameter AND line MATCHES "^ +[^ ]+/([^ /]+)( |$)")
      set(parameter "${CMAKE_MATCH_1}")
      list(FIND parameters "${parameter}" listed_at)
      if(listed_at EQUAL -1)
        list(APPEND parameters "${parameter}")
        tavix_add_suite_test("${suite}/${parameter}" "${suite}.*/${parameter}")
      endif()
    endif()
  endforeach()
  file(WRITE "${TAVIX_SUITE_LIST}" "${lines}")
endif()
include("${TAVIX_SUITE_LIST}")
