# On Linux the tests link the very objects that make up the library.
include(GoogleTest)

set(library_under_test quolsar_objects)
list(APPEND folders robustness)
target_link_options(test_support PUBLIC LINKER:--wrap=malloc,--wrap=realloc,--wrap=free)

function(register_tests program)
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

if(NOT QUOLSAR_SANITIZERS)
  add_executable(exiting_host library/exiting_host.cpp)
  target_link_libraries(exiting_host PRIVATE quolsar Threads::Threads)
  add_test(NAME Library.ThreadsMayRunOnWhileTheProcessExits COMMAND exiting_host)
  # It takes a moment; a library that takes its locks away at exit can hang it instead.
  set_tests_properties(Library.ThreadsMayRunOnWhileTheProcessExits PROPERTIES TIMEOUT 60)

  add_test(NAME Library.InstalledTreeServesCMakeAndPkgConfig
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/library/check_install ${PROJECT_BINARY_DIR})
endif()

if(QUOLSAR_FUZZER)
  file(GLOB rows CONFIGURE_DEPENDS robustness/calls/*.cpp)
  add_executable(quolsar_fuzzer fuzz/fuzzer.cpp robustness/call.cpp ${rows})
  target_link_libraries(quolsar_fuzzer PRIVATE test_support quolsar_objects)
  target_link_options(quolsar_fuzzer PRIVATE -fsanitize=fuzzer)
endif()
