// Filters complex samples with a routine for real ones.
#pragma once

#include <initializer_list>

#include "foundation/complex.h"
#include "foundation/work_memory.h"

namespace quolsar {

// filter(in, out) turns nx values into ny, first the real parts and then the imaginary. y may be x.
template <class Filter>
StatusCode FilterEachPart(const Complex* x, int32_t nx, Filter filter, Complex* y, int32_t ny) {
  const WorkArray<double> in(nx), out(ny);
  if (!in || !out) return status::OutOfMemory;

  for (double Complex::*const part : {&Complex::re, &Complex::im}) {
    for (int32_t i = 0; i < nx; ++i) in[i] = x[i].*part;
    RETURN_IF_ERROR(filter(in.data(), out.data()));
    for (int32_t i = 0; i < ny; ++i) y[i].*part = out[i];
  }
  return status::Success;
}

}  // namespace quolsar
