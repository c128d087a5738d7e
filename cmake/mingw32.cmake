# Cross-compiles for 32-bit Windows, with what scripts/setup-windows has put into the cache folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# GoogleTest needs the POSIX thread model. The DLL links no C++ runtime, so it has none.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_Fortran_COMPILER i686-w64-mingw32-gfortran-win32)

# SSE2 arithmetic rounds as on x86-64. A Win32 caller's stack is only 4-byte aligned.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
# Without -frecursive, large local arrays are static and LAPACK is not thread-safe.
set(CMAKE_Fortran_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -frecursive -ffp-contract=off")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache $ENV{XDG_CACHE_HOME}/quolsar-win32)
else()
  set(cache $ENV{HOME}/.cache/quolsar-win32)
endif()
set(CMAKE_FIND_ROOT_PATH ${cache}/prefix)
set(CMAKE_PREFIX_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cache}/wine)
