// QR factorisation by Givens and fast Givens rotations.
#include "linalg/givens_qr.h"

#include <algorithm>
#include <cmath>

#include "foundation/binary_scaling.h"
#include "foundation/constants.h"
#include "foundation/real_arrays.h"
#include "foundation/work_memory.h"
#include "linalg/matrix_basics.h"
#include "linalg/row_operations.h"
#include "linalg/vector_norms.h"

namespace quolsar {
namespace {

// The order of i and k does not matter: the smaller is tested against 0 and the larger against the
// row count.
bool AreRows(int32_t i, int32_t k, int32_t rows) {
  return std::min(i, k) >= 0 && std::max(i, k) < rows;
}

// Brings r to echelon form. annihilate(i, j) combines rows i - 1 and i so that r[i][j] vanishes.
// What is negligible is judged by true sizes: row i is stretch(i) times too long. `column` is room
// for m values.
template <class Stretch, class Annihilate>
void SweepColumns(MatrixView<double> r, int32_t m, int32_t n, double* column, Stretch stretch,
                  Annihilate annihilate) {
  // openRow is the row that the next pivot goes to. It stays put when a column yields no pivot, so
  // j can run ahead of it and R comes out in echelon form even if A is rank-deficient.
  for (int32_t j = 0, openRow = 0; j < n && openRow < m; ++j) {
    CopyMatrixColumn(r.data, m, n, j, column);
    // Dividing by the stretch gives true lengths, so the norm below is that of the unscaled
    // column.
    for (int32_t i = 0; i < m; ++i) column[i] /= stretch(i);
    double norm;
    RealVectorTwoNorm(column, m, &norm);
    if (norm == 0) continue;

    // With j = 1, norm = 2, m = 5 and openRow = 1 this is kEpsilon · 1 · 2 / √4 = kEpsilon. In
    // column 0 it is 0, so nothing there counts as negligible.
    const double tolerance = kEpsilon * j * norm / std::sqrt(m - openRow);
    // The negated comparison makes a NaN matter, so it is carried through the rotations and not
    // wiped out as negligible.
    const auto matters = [&](int32_t i) { return !(std::abs(r[i][j]) < tolerance * stretch(i)); };
    bool hasPivot = matters(openRow);
    // Going from the bottom up, each rotation moves its element's weight into the row above, which
    // is then judged by its new value. By the end the weight of the column sits in openRow.
    for (int32_t i = m - 1; i > openRow; --i) {
      if (!matters(i)) continue;
      annihilate(i, j);
      hasPivot = true;
    }
    if (hasPivot) ++openRow;
    // Clears what rounding left of the annihilated elements and those that were skipped. Without a
    // pivot, this takes in openRow itself.
    for (int32_t i = openRow; i < m; ++i) r[i][j] = 0;
  }
}

// A fast rotation can double the scales of its rows, and a decaying column passes that on from row
// to row. This takes a large scale back, exactly, before it can overflow.
void ShrinkLongRow(int32_t i, double& scale, MatrixView<double> r, MatrixView<double> rotations) {
  // Scales are squares of lengths: taking 2^200 off the scale goes with taking 2^100 off the row.
  // One rotation at most doubles a scale, so one that has just passed 2^200 is at most 2^201 and
  // comes back to at most 2.
  constexpr double kLongest = 0x1p100;
  if (!(scale > Square(kLongest))) return;
  scale /= Square(kLongest);
  DivideRow(r[i], r.stride, kLongest);
  if (rotations.data) DivideRow(rotations[i], rotations.stride, kLongest);
}

// What the two methods share. triangularise(r, rotations, column) works on A at unit size, and on
// the product of the rotations so far, which is null if Q is not wanted.
template <class Triangularise>
StatusCode FactorByRotations(double* a, int32_t m, int32_t n, double* q, double* r,
                             Triangularise triangularise) {
  RETURN_IF_ERROR(CheckMatrixSize<double>(m, n));
  const auto rotations = q ? WorkArray<double>(m, m) : WorkArray<double>();
  const WorkArray<double> column(m);
  if (!column || (q && !rotations)) return status::OutOfMemory;

  r = CopyToOutput(a, m * n, r);
  // R takes this factor back at the end. Q needs no such step, since scaling A leaves the
  // rotations as they are.
  const int exponent = ScaleToUnitSize(r, m * n);
  if (q) SetIdentity(rotations.data(), m);
  triangularise(MatrixView{r, n}, rotations.data(), column.data());
  ScaleByPowerOfTwo(r, m * n, exponent);
  // The rotations accumulate as the product that takes A to R, which is Qᵀ, hence the
  // transposition.
  return q ? RealTranspose(rotations.data(), m, m, q) : status::Success;
}

}  // namespace

PlaneRotation GivensRotation(double a, double b) {
  // This also covers a = b = 0, where the quotients below would be 0 / 0.
  if (b == 0) return {1, 0};
  if (std::abs(b) <= std::abs(a)) {
    // Dividing the smaller by the larger keeps the quotient within ±1, so its square cannot
    // overflow.
    const double tangent = b / a, c = 1 / std::sqrt(tangent * tangent + 1);
    return {c, tangent * c};
  }
  // For (3, 4) the cotangent is 0.75, so s = 1 / 1.25 = 0.8 and c = 0.6, and the length is 0.6 · 3
  // + 0.8 · 4 = 5.
  const double cotangent = a / b, s = 1 / std::sqrt(cotangent * cotangent + 1);
  return {cotangent * s, s};
}

StatusCode ApplyGivensRotation(int32_t rows, int32_t cols, PlaneRotation rotation, int32_t i,
                               int32_t k, double* a) {
  if (!AreRows(i, k, rows)) return status::IndexOutOfRange;
  RotateRows(a + i * cols, a + k * cols, cols, rotation.c, rotation.s);
  return status::Success;
}

FastRotation FastGivensRotation(double a, double b, double* scaleOfA, double* scaleOfB) {
  if (b == 0) return {false, 0, 0};
  // For a = 3, b = 4 and unit scales, alpha = -0.75, beta = 0.75 and gamma = 0.5625. The crossed
  // form gives (0.75 · 3 + 4, 3 - 0.75 · 4) = (6.25, 0) and both scales become 1.5625; 6.25 /
  // √1.5625 is 5, the true length.
  const double alpha = -a / b, beta = -alpha * *scaleOfB / *scaleOfA, gamma = -alpha * beta;
  // Choosing the form by gamma keeps the growth at 2 or less. The crossed form exchanges the roles
  // of the rows, so their scales change places too.
  const bool crossed = gamma <= 1;
  if (crossed) SwapDoubles(scaleOfA, scaleOfB);
  const double growth = 1 + (crossed ? gamma : 1 / gamma);
  *scaleOfA *= growth;
  *scaleOfB *= growth;
  return crossed ? FastRotation{true, alpha, beta} : FastRotation{false, 1 / alpha, 1 / beta};
}

StatusCode ApplyFastGivensRotation(int32_t rows, int32_t cols, int32_t firstColumn,
                                   FastRotation rotation, int32_t i, int32_t k, double* a) {
  if (!AreRows(i, k, rows)) return status::IndexOutOfRange;
  RunWidest([=, x = a + i * cols, y = a + k * cols]<class V>() QVM_INLINE_LAMBDA {
    ForEachLanes<V>(firstColumn, cols, [=]<class W>(ptrdiff_t j) QVM_INLINE_LAMBDA {
      // Both rows are loaded before either is stored, because each new value needs both old ones.
      const W upper = Load<W>((rotation.crossed ? y : x) + j);
      const W lower = Load<W>((rotation.crossed ? x : y) + j);
      Store(x + j, upper + rotation.beta * lower);
      Store(y + j, lower + rotation.alpha * upper);
    });
  });
  return status::Success;
}

StatusCode ScaleColumns(double* a, int32_t rows, const double* factors, int32_t factorCount,
                        int32_t cols) {
  if (factorCount != cols) return status::WrongArraySize;
  for (int32_t i = 0; i < rows; ++i) MultiplyArrays(a + i * cols, factors, cols, a + i * cols);
  return status::Success;
}

StatusCode ScaleRows(double* a, int32_t rows, const double* factors, int32_t factorCount,
                     int32_t cols) {
  if (factorCount != rows) return status::WrongArraySize;
  for (int32_t i = 0; i < rows; ++i) MultiplyRow(a + i * cols, cols, factors[i], a + i * cols);
  return status::Success;
}

StatusCode CopyMatrixColumn(const double* a, int32_t m, int32_t n, int32_t j, double* out) {
  RETURN_IF_ERROR(CheckMatrixSize<double>(m, n));
  if (j < 0 || j >= n) return status::IndexOutOfRange;
  CopyStrided(a + j, n, out, 1, m);
  return status::Success;
}

StatusCode RealGivensQr(double* a, int32_t m, int32_t n, double* q, double* r) {
  const auto triangularise = [=](MatrixView<double> work, double* rotations, double* column) {
    const auto stretch = [](int32_t) { return 1.0; };
    SweepColumns(work, m, n, column, stretch, [=](int32_t i, int32_t j) {
      const PlaneRotation rotation = GivensRotation(work[i - 1][j], work[i][j]);
      ApplyGivensRotation(m, n, rotation, i - 1, i, work.data);
      if (rotations) ApplyGivensRotation(m, m, rotation, i - 1, i, rotations);
    });
  };
  return FactorByRotations(a, m, n, q, r, triangularise);
}

StatusCode RealFastGivensQr(double* a, int32_t m, int32_t n, double* q, double* r) {
  RETURN_IF_ERROR(CheckMatrixSize<double>(m, n));
  const WorkArray<double> scales(m);
  if (!scales) return status::OutOfMemory;
  // At the start no row is stretched.
  std::fill(scales.begin(), scales.end(), 1);

  const auto triangularise = [&](MatrixView<double> work, double* rotations, double* column) {
    const auto stretch = [&](int32_t i) { return std::sqrt(scales[i]); };
    SweepColumns(work, m, n, column, stretch, [&](int32_t i, int32_t j) {
      const FastRotation rotation =
          FastGivensRotation(work[i - 1][j], work[i][j], &scales[i - 1], &scales[i]);
      // Both rows hold zeros before column j, so the work can start there. The rows of the
      // accumulated rotations have no such zeros and start at 0.
      ApplyFastGivensRotation(m, n, j, rotation, i - 1, i, work.data);
      if (rotations) ApplyFastGivensRotation(m, m, 0, rotation, i - 1, i, rotations);
      // This has to follow each rotation, and it shrinks a row of both matrices alike, since they
      // share one scale.
      for (const int32_t k : {i - 1, i}) ShrinkLongRow(k, scales[k], work, {rotations, m});
    });
    // From here on scales holds the factors that bring the rows to true length. They are kept for
    // Q, whose columns are the rows of the accumulated product.
    for (double& scale : scales) scale = 1 / std::sqrt(scale);
    ScaleRows(work.data, m, scales.data(), m, n);
  };
  RETURN_IF_ERROR(FactorByRotations(a, m, n, q, r, triangularise));
  return q ? ScaleColumns(q, m, scales.data(), m, m) : status::Success;
}

}  // namespace quolsar
