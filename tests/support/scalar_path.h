// Lets a test run wide code in its scalar form, to compare the bits of the two.
#pragma once

namespace quolsar {

// While one exists, the library sees a CPU without AVX2 on this thread.
struct ScopedScalarPath {
  ScopedScalarPath();
  ~ScopedScalarPath();
  ScopedScalarPath(const ScopedScalarPath&) = delete;
  ScopedScalarPath& operator=(const ScopedScalarPath&) = delete;
};

// EXPECT_TRUE(Identical(compute(), OnScalarPath(compute)));
template <class Computation>
auto OnScalarPath(Computation compute) {
  const ScopedScalarPath scalar;
  return compute();
}

}  // namespace quolsar
