# tavix_precompiled_headers(<target>)
# Two sets of headers are precompiled, each once: the core's (cmake/TavixPch.h), for the targets without Qt GUI
# and Qt Widgets (src/foundation, src/comm, their tests, the simulator), and the widgets' (TavixPchWidgets.h)
# for every other target. The first library of a set compiles it and every later target of the set reuses it:
# one per target took 190 MB and a compile each. A reusing target must define every macro the first one
# defined (GCC drops a precompiled header otherwise, silently but slower), which is why the set follows Qt GUI:
# tests define more (their test library's) and that is allowed.
function(tavix_precompiled_headers name)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/((src|tests)/(foundation|comm)|tools/busim/sim)(/|$)")
    set(header ${PROJECT_SOURCE_DIR}/cmake/TavixPch.h)
    set(set core)
  else()
    set(header ${PROJECT_SOURCE_DIR}/cmake/TavixPchWidgets.h)
    set(set widgets)
  endif()
  get_property(donor GLOBAL PROPERTY TAVIX_PCH_${set})
  if(donor)
    target_precompile_headers(${name} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${name} PRIVATE ${header})
    set_property(GLOBAL PROPERTY TAVIX_PCH_${set} ${name})
  endif()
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
  tavix_precompiled_headers(${name})
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(ARG_SERIAL AND TAVIX_TEST_NETNS)
    # Each test in a network namespace of its own: its bus port is its own.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${TAVIX_TEST_NETNS})
  elseif(ARG_SERIAL)
    list(APPEND props RESOURCE_LOCK bus_port_6000)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
