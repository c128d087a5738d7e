# On Windows the tests take the exports from the DLL itself, and internal routines from an archive
# of its objects. --wrap would catch the static C++ runtime's heap too, so the archive is edited.
add_library(quolsar_internals STATIC $<TARGET_OBJECTS:quolsar_objects>)
target_link_libraries(quolsar_internals INTERFACE ${dependencies})
add_custom_command(TARGET quolsar_internals POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --redefine-sym _malloc=___wrap_malloc --redefine-sym _free=___wrap_free
          --redefine-sym _realloc=___wrap_realloc $<TARGET_FILE:quolsar_internals>)
# Nothing refers to these two, so the linker would leave them in the archive.
target_sources(test_support PRIVATE
  ../src/exports/library_lifetime.cpp ../src/platform/win32_fortran_runtime.cpp)
set(library_under_test quolsar quolsar_internals)
list(APPEND folders win32)

# Under emulation a process is slow to start, and arithmetic 20 to 100 times slower.
function(register_tests program)
  add_test(NAME ${program} COMMAND ${program} --gtest_brief=1 --gtest_filter=-*Slow*)
endfunction()

add_test(NAME Library.DllNeedsNothingBeyondSse2
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/check_instruction_set $<TARGET_FILE:quolsar>)
add_test(NAME Library.DllIsBareAndRecordsNeitherWhenNorWhereItWasBuilt
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/check_bare_dll $<TARGET_FILE:quolsar>
          $<TARGET_LINKER_FILE:quolsar> ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
          ${CMAKE_FIND_ROOT_PATH})

add_executable(exiting_host library/exiting_windows_host.cpp)
target_include_directories(exiting_host PRIVATE .)
target_link_libraries(exiting_host PRIVATE quolsar)
add_test(NAME Library.AnExitingProcessTakesTheRecordsOfItsThreads COMMAND exiting_host)
# It takes a second; a library that frees at exit can hang it instead of failing it.
set_tests_properties(Library.AnExitingProcessTakesTheRecordsOfItsThreads PROPERTIES TIMEOUT 60)

# The hostile rows of the call table, through the DLL's exports.
file(GLOB rows CONFIGURE_DEPENDS robustness/calls/*.cpp)
add_executable(robustness_tests robustness/robustness_test.cpp robustness/call.cpp ${rows})
target_link_libraries(robustness_tests PRIVATE test_support ${library_under_test})
add_test(NAME AllExports.SurviveHostileArgumentsInTheDll
  COMMAND robustness_tests --gtest_brief=1 --gtest_filter=AllExports.SurviveHostileArgumentsInTheDll)
# Each call has a minute of the processor to itself. The whole takes about four minutes on a quiet
# machine, and a busy one may stretch that several times over.
set_tests_properties(AllExports.SurviveHostileArgumentsInTheDll PROPERTIES TIMEOUT 1800)
