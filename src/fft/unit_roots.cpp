// Tables of roots of unity, made by the half-angle recurrence.
#include "fft/unit_roots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "foundation/constants.h"
#include "foundation/lanes.h"

namespace quolsar {
namespace {

// Multiplies by e^(-i angle) = 1 - alpha + i beta. Adding the small change, instead of forming
// the product, keeps the rounding errors from growing with each step.
template <class V>
struct Rotation {
  QVM_INLINE void Advance(V* re, V* im) const {
    const V c = *re, s = *im;
    *re = c - (alpha * c + beta * s);
    *im = s - (alpha * s - beta * c);
  }

  V alpha;  // 2 sin^2(angle / 2)
  V beta;   // -sin(angle)
};

Rotation<double> RotationBy(double angle) {
  const double halfSine = std::sin(angle / 2);
  return {halfSine * (halfSine + halfSine), -std::sin(angle)};
}

// The columns of a twiddle table are independent recurrences. With only a few, each step waits for
// the one before, so they are kept in registers.
template <int kColumns>
void FillNarrowTable(double* re, double* im, int32_t n, int32_t rows) {
  Rotation<double> rotations[kColumns];
  double c[kColumns], s[kColumns];
  for (int j = 0; j < kColumns; ++j) {
    rotations[j] = RotationBy((j + 1) * (kTwoPi / n));
    c[j] = 1 - rotations[j].alpha;
    s[j] = rotations[j].beta;
  }
  for (int32_t k = 0; k < rows; ++k) {
    for (int j = 0; j < kColumns; ++j) {
      *re++ = c[j];
      *im++ = s[j];
      rotations[j].Advance(&c[j], &s[j]);
    }
  }
}

// In a wider table this many advance together, which covers every kernel radix.
constexpr int32_t kColumnsAtOnce = 48;

// Columns first .. first + width - 1 of the table, counted from 0.
void FillTwiddleColumns(double* twRe, double* twIm, int32_t r, int32_t m, int32_t first,
                        int32_t width) {
  double alpha[kColumnsAtOnce], beta[kColumnsAtOnce], re[kColumnsAtOnce], im[kColumnsAtOnce];
  for (int32_t j = 0; j < width; ++j) {
    const auto rotation = RotationBy((first + j + 1) * (kTwoPi / (r * m)));
    alpha[j] = rotation.alpha;
    beta[j] = rotation.beta;
    re[j] = 1 - rotation.alpha;
    im[j] = rotation.beta;
  }

  RunWidest([&]<class V>() QVM_INLINE_LAMBDA {
    for (ptrdiff_t k = 0; k < m - 1; ++k) {
      double* rowRe = twRe + k * (r - 1) + first;
      double* rowIm = twIm + k * (r - 1) + first;
      ForEachLanes<V>(0, width, [&]<class W>(ptrdiff_t j) QVM_INLINE_LAMBDA {
        W c = Load<W>(re + j), s = Load<W>(im + j);
        Store(rowRe + j, c);
        Store(rowIm + j, s);
        Rotation<W>{Load<W>(alpha + j), Load<W>(beta + j)}.Advance(&c, &s);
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
