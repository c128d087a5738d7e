// Tables of roots of unity, made by the half-angle recurrence.
#include "fft/unit_roots.h"

#include <algorithm>
#include <cstddef>

#include "foundation/angle_step.h"
#include "foundation/constants.h"
#include "foundation/lanes.h"

namespace quolsar {
namespace {

// The columns of a twiddle table are independent recurrences. With only a few, each step waits for
// the one before, so they are kept in registers.
template <int kColumns>
void FillNarrowTable(double* re, double* im, int32_t n, int32_t rows) {
  AngleStep<double> steps[kColumns];
  double c[kColumns], s[kColumns];
  for (int j = 0; j < kColumns; ++j) {
    steps[j] = StepBy(-(j + 1) * (kTwoPi / n));
    c[j] = 1 - steps[j].versine;
    s[j] = steps[j].sine;
  }
  for (int32_t k = 0; k < rows; ++k) {
    for (int j = 0; j < kColumns; ++j) {
      *re++ = c[j];
      *im++ = s[j];
      steps[j].Advance(&c[j], &s[j]);
    }
  }
}

// In a wider table this many advance together, which covers every kernel radix.
constexpr int32_t kColumnsAtOnce = 48;

// Columns first .. first + width - 1 of the table, counted from 0.
void FillTwiddleColumns(double* twRe, double* twIm, int32_t r, int32_t m, int32_t first,
                        int32_t width) {
  double versine[kColumnsAtOnce], sine[kColumnsAtOnce], re[kColumnsAtOnce], im[kColumnsAtOnce];
  for (int32_t j = 0; j < width; ++j) {
    const auto step = StepBy(-(first + j + 1) * (kTwoPi / (r * m)));
    versine[j] = step.versine;
    sine[j] = step.sine;
    re[j] = 1 - step.versine;
    im[j] = step.sine;
  }

  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    for (ptrdiff_t k = 0; k < m - 1; ++k) {
      double* rowRe = twRe + k * (r - 1) + first;
      double* rowIm = twIm + k * (r - 1) + first;
      ForEachLanes<V>(0, width, [&]<class W>(ptrdiff_t j) QVM_INLINE_LAMBDA {
        W c = Load<W>(re + j), s = Load<W>(im + j);
        Store(rowRe + j, c);
        Store(rowIm + j, s);
        AngleStep<W>{Load<W>(versine + j), Load<W>(sine + j)}.Advance(&c, &s);
        Store(re + j, c);
        Store(im + j, s);
      });
    }
  });
}

}  // namespace

void FillUnitRoots(double* re, double* im, int32_t n, int32_t count) {
  FillNarrowTable<1>(re, im, n, count);
}

void FillUnitRootTable(double* cosTable, double* sinTable, int32_t r) {
  cosTable[0] = 1;
  sinTable[0] = 0;
  FillUnitRoots(cosTable + 1, sinTable + 1, r, r - 1);
}

void FillTwiddleTable(double* twRe, double* twIm, int32_t r, int32_t m) {
  if (r == 2) return FillNarrowTable<1>(twRe, twIm, r * m, m - 1);
  if (r == 3) return FillNarrowTable<2>(twRe, twIm, r * m, m - 1);
  if (r == 4) return FillNarrowTable<3>(twRe, twIm, r * m, m - 1);
  if (r == 5) return FillNarrowTable<4>(twRe, twIm, r * m, m - 1);
  for (int32_t first = 0; first < r - 1; first += kColumnsAtOnce) {
    FillTwiddleColumns(twRe, twIm, r, m, first, std::min(kColumnsAtOnce, r - 1 - first));
  }
}

}  // namespace quolsar
