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
          $<TARGET_LINKER_FILE:quolsar> $<TARGET_FILE_DIR:quolsar>/quolsar.lib
          ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_FIND_ROOT_PATH})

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
add_test(NAME AllExports.RefuseAnArrayOfMoreThan2To31Minus1BytesBeforeTouchingAnyInTheDll
  COMMAND robustness_tests --gtest_brief=1
          --gtest_filter=AllExports.RefuseAnArrayOfMoreThan2To31Minus1BytesBeforeTouchingAnyInTheDll)

# A host built for Visual C++'s binary interface by clang and lld-link, and linked through
# quolsar.lib, with the kernel functions that it calls through an import library of its own. It has
# no C runtime: -ffreestanding takes clang's own <stdint.h>, and -mno-stack-arg-probe keeps out
# calls to the runtime's stack probe.
find_program(QUOLSAR_CLANG NAMES clang-14 clang REQUIRED)
find_program(QUOLSAR_LLD_LINK NAMES lld-link-14 lld-link REQUIRED)
set(def_file ${PROJECT_SOURCE_DIR}/src/exports/quolsar.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
file(STRINGS ${def_file} exports REGEX "^ *QvmFunc[0-9]+$")
list(TRANSFORM exports REPLACE " *(.+)" "EXPORT(\\1)\n")
string(JOIN "" export_list ${exports})
file(CONFIGURE OUTPUT export_list.inc CONTENT "${export_list}")
set(host ${PROJECT_BINARY_DIR}/visual_c_host.exe)
file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/quolsar/*.h)
add_custom_command(OUTPUT ${host}
  COMMAND ${QUOLSAR_LLVM_DLLTOOL} -m i386 -k -d ${CMAKE_CURRENT_SOURCE_DIR}/library/kernel32.def
          -l kernel32.lib
  COMMAND ${QUOLSAR_CLANG} --target=i686-pc-windows-msvc -ffreestanding -mno-stack-arg-probe -O2
          -Wall -Wextra -Werror -I${PROJECT_SOURCE_DIR}/include -I. -c
          ${CMAKE_CURRENT_SOURCE_DIR}/library/visual_c_host.c -o visual_c_host.obj
  COMMAND ${QUOLSAR_LLD_LINK} /nologo /nodefaultlib /subsystem:console /entry:Start /out:${host}
          visual_c_host.obj kernel32.lib $<TARGET_FILE_DIR:quolsar>/quolsar.lib
  DEPENDS library/visual_c_host.c library/kernel32.def ${headers} quolsar
          $<TARGET_FILE_DIR:quolsar>/quolsar.lib ${CMAKE_CURRENT_BINARY_DIR}/export_list.inc)
add_custom_target(visual_c_host ALL DEPENDS ${host})
add_test(NAME Library.AVisualCppHostLinksThroughQuolsarLib
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${host})
