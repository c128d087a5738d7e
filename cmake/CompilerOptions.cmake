# Language levels, warnings, floating-point rules and sanitizers for everything in the tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_STANDARD_REQUIRED ON)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# -Wpsabi is about passing wide vectors between functions; those in lanes.h are always inlined.
# Complex{a} is meant to leave the imaginary part zero.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-psabi -Wno-missing-field-initializers)
if(QUOLSAR_WERROR)
  add_compile_options(-Werror)
endif()

# Every operation rounds once, to double, so results do not depend on the CPU. Nothing reads errno
# after a maths call, which lets a square root be one instruction.
add_compile_options(-ffp-contract=off -fno-math-errno)

set(CMAKE_C_FLAGS_SANITIZE "-O1 -g1")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1")
if(QUOLSAR_SANITIZERS)
  add_compile_options(-fsanitize=${QUOLSAR_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUOLSAR_SANITIZERS})
endif()
if(QUOLSAR_FUZZER)
  # Arguments are not copied from the input, so tracing comparisons would only cost time.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()
