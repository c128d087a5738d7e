// Calls the generators, which all take n first and their output last.
#pragma once

#include "support/arrays.h"

namespace quolsar {

// The n samples that a generator writes, given the arguments between n and out.
template <class T = double, class Generator, class... Arguments>
std::vector<T> Generate(Generator generator, int32_t n, Arguments... arguments) {
  std::vector<T> out(n, static_cast<T>(kUntouched));
  EXPECT_EQ(generator(n, arguments..., out.data()), 0);
  return out;
}

}  // namespace quolsar
