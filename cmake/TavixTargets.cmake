# tavix_precompiled_headers(<target> [<more headers>...])
# The core's libraries and their tests (src/foundation, src/comm, tests/foundation, tests/comm) build without
# Qt GUI and Qt Widgets, so their precompiled header holds only the core's set; every other target also gets the
# widget headers. Tests link the UI library through the test support, so the include path alone cannot tell.
function(tavix_precompiled_headers name)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(src|tests)/(foundation|comm)(/|$)")
    set(header ${PROJECT_SOURCE_DIR}/cmake/TavixPch.h)
  else()
    set(header ${PROJECT_SOURCE_DIR}/cmake/TavixPchWidgets.h)
  endif()
  target_precompile_headers(${name} PRIVATE ${header} ${ARGN})
endfunction()

# tavix_library(<name> DEPENDS <targets...>)
# One static library per source folder; every .cpp/.h in the folder (recursively) belongs to it, so adding a
# file needs no CMake edit.
function(tavix_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  # Includes name their folder: "comm/zanFrame.h" under src/, "tools/busim/sim/zanSimBus.h" elsewhere.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  tavix_precompiled_headers(${name})
endfunction()

# tavix_test(<name> DEPENDS <targets...> [SERIAL])
# One GoogleTest executable per test folder. Every test case becomes a CTest test; SERIAL marks executables
# whose tests use the bus port 6000: each of their tests runs in a network namespace of its own where the
# machine allows one (TAVIX_TEST_NETNS), else CTest never runs them beside each other.
function(tavix_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} tavix_testsupport)
  add_dependencies(${name} tavix_data)
  tavix_precompiled_headers(${name} <gtest/gtest.h>)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(ARG_SERIAL AND TAVIX_TEST_NETNS)
    # Each test in a network namespace of its own: its bus port is its own.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${TAVIX_TEST_NETNS})
  elseif(ARG_SERIAL)
    list(APPEND props RESOURCE_LOCK bus_port_6000)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
