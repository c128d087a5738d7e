// The four kinds of kernel that the drivers call, and their tables. All are forward and unscaled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "fft/kernels/radix.h"

namespace quolsar {

// The leaves of the recursion: `count` DFTs of r points. Transform t reads the elements
// t + j * count and writes the elements t * r + q, for j, q = 0 .. r-1. Out of place.
using ComplexNoTwiddleKernel = void(const double* inRe, const double* inIm, double* outRe,
                                    double* outIm, ptrdiff_t inStride, ptrdiff_t outStride,
                                    int32_t count);
using RealNoTwiddleKernel = void(const double* in, double* out, ptrdiff_t inStride,
                                 ptrdiff_t outStride, int32_t count);

// Two such batches of consecutive Complex values, whose inputs are neighbours: transform t of the
// twin reads the values that follow those of transform t of the first. Each writes its own output.
using ComplexNoTwiddleTwinsKernel = void(const double* in, double* out, double* twinOut,
                                         ptrdiff_t inStride, int32_t count);

// One level: r consecutive spectra of length m become one of length r * m, in place. Bin k of block
// j is multiplied by entry (k-1)(r-1) + (j-1) of the twiddle table, unless j or k is 0, and each
// bin is then transformed across the blocks. The real kind works on halfcomplex spectra.
using ComplexTwiddleKernel = void(double* outRe, double* outIm, const double* twRe,
                                  const double* twIm, ptrdiff_t stride, int32_t m);
// The passes of a level on the two halves of a transform, each r m values in consecutive blocks,
// with the radix-2 pass above them that joins the halves. Consecutive Complex values only. It
// returns false and does nothing where it has no advantage: then the passes are made one by one.
using ComplexTwiddleTwinsThenHalvesKernel = bool(double* low, double* high, const double* twRe,
                                                 const double* twIm, const double* topRe,
                                                 const double* topIm, int32_t m);
using RealTwiddleKernel = void(double* data, const double* twRe, const double* twIm,
                               ptrdiff_t stride, int32_t m);

// Indexed by the radix; null where there is no kernel.
template <class Kernel>
using CodeletTable = std::array<Kernel*, kLargestKernelRadix + 1>;

extern const CodeletTable<ComplexNoTwiddleKernel> kComplexNoTwiddleCodeletTable;
extern const CodeletTable<ComplexNoTwiddleTwinsKernel> kComplexNoTwiddleTwinsTable;
extern const CodeletTable<ComplexTwiddleKernel> kComplexTwiddleCodeletTable;
// Null for the radices that gain nothing.
extern const CodeletTable<ComplexTwiddleTwinsThenHalvesKernel> kComplexTwiddleTwinsThenHalvesTable;
extern const CodeletTable<RealNoTwiddleKernel> kRealNoTwiddleCodeletTable;
extern const CodeletTable<RealTwiddleKernel> kRealTwiddleCodeletTable;

// The table that holds member(Radix<r>()) for each radix r.
template <class Kernel, class Member>
constexpr CodeletTable<Kernel> MakeCodeletTable(Member member) {
  CodeletTable<Kernel> table{};
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((table[kPreferredRadices[I]] = member(Radix<kPreferredRadices[I]>())), ...);
  }
  (std::make_index_sequence<std::size(kPreferredRadices)>());
  return table;
}

}  // namespace quolsar
