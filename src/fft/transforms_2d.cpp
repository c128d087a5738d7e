// Separable transforms: one pass along the rows and one down the columns.
#include "fft/transforms_2d.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "fft/drivers.h"
#include "fft/fft_1d.h"
#include "fft/halfcomplex.h"
#include "fft/plan_cache.h"
#include "foundation/matrix_view.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// Columns are moved several at a time, so that each cache line of the matrix is fetched once. That
// takes memory, so the batch is either small or a small part of the matrix.
int32_t LinesAtOnce(int32_t length, int32_t lines) {
  // With 100 lines of length 1000, the small batch allows 4 lines and the sixteenth part of the
  // matrix 6, so 6 are taken. With 20 lines of length 5000 these are 0 and 1, so the lines go
  // singly.
  constexpr int32_t kMostLines = 8, kSmallBatchValues = 4096, kBatchesInMatrix = 16;
  const int32_t affordable = std::max(kSmallBatchValues / length, lines / kBatchesInMatrix);
  // The lower bound keeps the callers' loops advancing when both estimates are 0. Lines must be at
  // least 1, or the bounds of the clamp would cross.
  return std::clamp(affordable, 1, std::min(lines, kMostLines));
}

// Where frequency k of n stands.
int32_t IndexOfBin(int32_t k, int32_t n, bool centred) {
  // Centred, frequency 0 stands at n / 2. For n = 5, the frequencies 0 .. 4 go to 2, 3, 4, 0, 1;
  // for n = 4, the frequencies 0 .. 3 go to 2, 3, 0, 1.
  if (!centred) return k;
  return k < n - n / 2 ? k + n / 2 : k - (n - n / 2);
}

// The index of the frequency opposite to that at index i.
int32_t MirrorIndex(int32_t i, int32_t n, bool centred) {
  // For a centred n = 5, frequency 0 is in the middle at index 2, and i pairs with 4 - i. For a
  // centred n = 4, index 0 holds the frequency n / 2, its own opposite, and the others pair as i
  // and 4 - i, just as without centring.
  if (centred && n % 2 != 0) return n - 1 - i;
  return i == 0 ? 0 : n - i;
}

// Columns first .. first + count - 1 become runs that start `length` apart.
template <class T>
void GatherColumns(MatrixBlock<const T> in, int32_t first, int32_t count, ptrdiff_t length,
                   T* columns) {
  // Only the first in.rows values of each run are written. TransformColumns relies on the rest
  // staying as they were.
  for (int32_t r = 0; r < in.rows; ++r) {
    const T* const source = in[r] + first;
    for (int32_t c = 0; c < count; ++c) columns[c * length + r] = source[c];
  }
}

// The results come in natural order, and row r goes straight to its final place, so centring the
// rows needs no pass of its own.
template <class T>
void ScatterColumns(const T* columns, int32_t first, int32_t count, bool centred,
                    MatrixBlock<T> out) {
  const ptrdiff_t length = out.rows;
  for (int32_t r = 0; r < out.rows; ++r) {
    T* const target = out[IndexOfBin(r, out.rows, centred)] + first;
    for (int32_t c = 0; c < count; ++c) target[c] = columns[c * length + r];
  }
}

// Each column of `in`, padded with zeros to the height of `out`, goes through
// transform(column, result) into that column of `out`. The two may be one block.
template <class In, class Out, class Transform>
StatusCode TransformColumns(MatrixBlock<const In> in, MatrixBlock<Out> out, bool centreRows,
                            Transform transform) {
  // The height of `out` sets the length of the transform; `in` may have fewer rows but not more,
  // since each run has room for just this many values.
  const int32_t length = out.rows;
  const int32_t batch = LinesAtOnce(length, in.cols);
  WorkArray<In> columns(batch, length);
  WorkArray<Out> results(batch, length);
  if (!columns || !results) return status::OutOfMemory;
  // Once is enough for all batches: gathering overwrites the same leading part of each run, and
  // the transforms take their input as const, so the padding stays zero.
  std::fill(columns.begin(), columns.end(), In{});

  // A batch is copied out completely before its results are written, and these go to the same
  // columns, which is why `in` and `out` can share storage. The last batch may be smaller: 20
  // columns in batches of 8 go as 8, 8 and 4.
  for (int32_t first = 0, count; first < in.cols; first += count) {
    count = std::min(batch, in.cols - first);
    GatherColumns(in, first, count, length, columns.data());
    for (int32_t c = 0; c < count; ++c) {
      RETURN_IF_ERROR(transform(&columns[c * length], &results[c * length]));
    }
    ScatterColumns(results.data(), first, count, centreRows, out);
  }
  return status::Success;
}

// Each spectrum is written whole. Where the stride is shorter, the next row overwrites its end.
template <class T>
StatusCode FftRows(const FftPlan* planCols, MatrixBlock<const T> in, bool centred, Complex* out,
                   ptrdiff_t outStride) {
  // Stays empty when the rows are at least as long as the plan; they are then read where they lie.
  WorkArray<T> padded;
  if (in.cols < planCols->n) {
    padded = WorkArray<T>(planCols->n);
    if (!padded) return status::OutOfMemory;
    std::fill(padded.begin(), padded.end(), T{});
  }

  for (int32_t r = 0; r < in.rows; ++r) {
    // The zeros behind the first in.cols values survive from row to row, so the buffer is filled
    // only once.
    if (padded) std::copy_n(in[r], in.cols, padded.data());
    const T* const row = padded ? padded.data() : in[r];
    // Rows must go in ascending order. With n = 8 and a stride of 5, row 0 fills 0 .. 7 and row 1
    // then 5 .. 12, which leaves the first 5 values of row 0 intact. The last row needs room for
    // all 8.
    RETURN_IF_ERROR(ComputeSpectrum(planCols, row, centred, out + r * outStride));
  }
  return status::Success;
}

StatusCode ComplexFftColumns(const FftPlan* planRows, MatrixBlock<const Complex> in, bool centred,
                             MatrixBlock<Complex> out) {
  // The transform itself works in natural order; `centred` only tells ScatterColumns where the
  // rows go.
  return TransformColumns(in, out, centred, [=](const Complex* column, Complex* result) {
    return ComplexFft(planRows, column, result, planRows->n);
  });
}

// The spectrum of a real matrix has X[-u][-v] = conj(X[u][v]), which gives its right-hand columns.
// Centred with both sides even, the column of frequency 0 is made exactly symmetric too.
void MirrorColumns(MatrixBlock<Complex> out, bool centred) {
  // Columns 0 .. half are already there. Of 4 columns, column 1 is copied to 3, centred or not. Of
  // 5, columns 1 and 2 go to 4 and 3, or, when centred, columns 0 and 1 go to 4 and 3. Columns
  // that are their own mirror image are left out, except for the centred case named above.
  const int32_t half = out.cols / 2;
  const bool evenCols = out.cols % 2 == 0;
  const int32_t first = centred && !evenCols ? 0 : 1;
  const bool throughHalf = centred ? evenCols && out.rows % 2 == 0 : !evenCols;
  const int32_t end = throughHalf ? half + 1 : half;

  for (int32_t i = 0; i < out.rows; ++i) {
    const Complex* const source = out[i];
    Complex* const target = out[MirrorIndex(i, out.rows, centred)];
    // In a column that is mirrored onto itself, the row that comes first wins: it overwrites its
    // opposite, which in its own turn writes the same value back.
    for (int32_t j = first; j < end; ++j) {
      target[MirrorIndex(j, out.cols, centred)] = Conjugate(source[j]);
    }
  }
}

// Row k of `out` is the inverse of the row of frequency k.
StatusCode InverseFftRows(const FftPlan* planCols, MatrixBlock<const Complex> spectrum,
                          bool centred, MatrixBlock<Complex> out) {
  WorkArray<Complex> work(spectrum.cols);
  if (!work) return status::OutOfMemory;

  for (int32_t k = 0; k < out.rows; ++k) {
    // The position depends on the height of the whole spectrum, even if `out` takes fewer rows.
    // With 6 centred rows, of which 4 are wanted, k = 0 .. 3 reads rows 3, 4, 5 and 0.
    const Complex* const row = spectrum[IndexOfBin(k, spectrum.rows, centred)];
    RETURN_IF_ERROR(InvertSpectrum(planCols, row, centred, work.data(), out[k]));
  }
  return status::Success;
}

StatusCode InverseFftColumns(const FftPlan* planRows, MatrixBlock<const Complex> in,
                             MatrixBlock<Complex> out) {
  // Nothing is centred here: the rows of the result are samples, not frequencies.
  return TransformColumns(in, out, false, [=](const Complex* column, Complex* result) {
    return InverseComplexFft(planRows, column, result, planRows->n);
  });
}

// The row pass has already put the column in natural order.
void ColumnToHalfcomplex(const Complex* column, int32_t n, double* halfcomplex) {
  ComplexToHalfcomplex(column, n, false, halfcomplex);
}

StatusCode InverseFftColumns(const FftPlan* planRows, MatrixBlock<const Complex> in,
                             MatrixBlock<double> out) {
  // One buffer serves all columns, because TransformColumns runs its transforms one after another.
  WorkArray<double> halfcomplex(out.rows);
  if (!halfcomplex) return status::OutOfMemory;

  return TransformColumns(in, out, false, [&](const Complex* column, double* result) {
    // For a real result only the frequencies 0 .. n / 2 were computed along the rows. The zeros
    // that pad the column stand where their mirror images would be, and halfcomplex order does not
    // store those.
    ColumnToHalfcomplex(column, out.rows, halfcomplex.data());
    return InverseRealFft(planRows, halfcomplex.data(), result, 1, 1, out.rows);
  });
}

// The twiddle factors that the lines of a cosine transform share. The table stays empty where they
// are too few to be worth its memory.
StatusCode ShareTwiddles(TrigTransform kind, int32_t length, int32_t lines,
                         WorkArray<Complex>* table) {
  // An empty table counts as success. The test must match the one in TrigTransformColumns, whose
  // direct route runs without a table.
  if (!IsCosine(kind) || LinesAtOnce(length, lines) == 1) return status::Success;
  *table = WorkArray<Complex>(length);
  if (!*table) return status::OutOfMemory;
  FillTwiddles(kind, length, table->data());
  return status::Success;
}

StatusCode TrigTransformRows(TrigTransform kind, const FftPlan* plan, MatrixBlock<const double> in,
                             MatrixBlock<double> out, double* work) {
  WorkArray<Complex> twiddles;
  RETURN_IF_ERROR(ShareTwiddles(kind, in.cols, in.rows, &twiddles));
  for (int32_t r = 0; r < in.rows; ++r) {
    RETURN_IF_ERROR(
        RunTrigTransform(kind, plan, in[r], in.cols, in.cols, out[r], 1, work, twiddles.data()));
  }
  return status::Success;
}

StatusCode TrigTransformColumns(TrigTransform kind, const FftPlan* plan,
                                MatrixBlock<const double> in, MatrixBlock<double> out,
                                double* work) {
  WorkArray<Complex> twiddles;
  RETURN_IF_ERROR(ShareTwiddles(kind, in.rows, in.cols, &twiddles));
  // Called with two arguments on the packed columns of TransformColumns, and with the stride of
  // the matrix on columns that stay in place.
  const auto transform = [&](const double* column, double* result, ptrdiff_t stride = 1) {
    return RunTrigTransform(kind, plan, column, in.rows, in.rows, result, stride, work,
                            twiddles.data());
  };
  // A batch of one column would cost two buffers and two copies without saving any cache lines, so
  // such columns are transformed directly in the matrix.
  if (LinesAtOnce(in.rows, in.cols) > 1) return TransformColumns(in, out, false, transform);

  for (int32_t c = 0; c < in.cols; ++c) {
    // One stride serves both sides, so `in` and `out` must have the same row spacing.
    RETURN_IF_ERROR(transform(in.data + c, out.data + c, in.stride));
  }
  return status::Success;
}

// Returns run(planCols, planRows) for plans of these lengths.
template <class Run>
StatusCode WithPlans(int64_t colsLength, int64_t rowsLength, Run run) {
  // Tested as 64-bit values, before the casts below could cut them short.
  if (!IsValidCount(colsLength) || !IsValidCount(rowsLength)) return status::OutOfMemory;
  // The column count gives the plan that runs along the rows, and the row count the one that runs
  // down the columns. Both are held until `run` returns. For a square matrix they are one cached
  // plan with two references.
  const ScopedFftPlan planCols(static_cast<int32_t>(colsLength));
  const ScopedFftPlan planRows(static_cast<int32_t>(rowsLength));
  if (!planCols || !planRows) return status::OutOfMemory;
  return run(planCols.get(), planRows.get());
}

}  // namespace

// Transforms the part of x from (startRow, startCol) to its last row and column, cut or padded
// with zeros to the lengths of the plans. The output has the size that the plans give, not that of
// x.
template <class T>
StatusCode Fft2D(const FftPlan* planCols, const FftPlan* planRows, const T* x, int32_t rows,
                 int32_t cols, int32_t startRow, int32_t startCol, bool centred, Complex* out) {
  if (rows < 1 || cols < 1) return status::SamplesNotPositive;
  if (startRow < 0 || startRow >= rows || startCol < 0 || startCol >= cols) {
    return status::IndexOutOfRange;
  }

  const MatrixBlock<Complex> spectrum{out, planRows->n, planCols->n};
  // With 10 rows, startRow = 7 and a plan of 8, 3 rows are used, and the column pass pads the
  // other 5.
  const int32_t usedRows = std::min(spectrum.rows, rows - startRow);
  // The row spectra of real data are symmetric, so for 8 columns the column pass handles only 5.
  const int32_t keptCols = kIsComplex<T> ? spectrum.cols : spectrum.cols / 2 + 1;
  // The last row has no successor to overwrite its end, so it gets the full width: 3 real rows of
  // 8 columns take 2 * 5 + 8 = 18 values.
  WorkArray<Complex> rowSpectra(int64_t{usedRows - 1} * keptCols + spectrum.cols);
  if (!rowSpectra) return status::OutOfMemory;

  // The window is narrower than x but keeps its row stride of `cols`.
  const MatrixBlock<const T> window{x + ptrdiff_t{startRow} * cols + startCol, usedRows,
                                    cols - startCol, cols};
  RETURN_IF_ERROR(FftRows(planCols, window, centred, rowSpectra.data(), keptCols));
  RETURN_IF_ERROR(
      ComplexFftColumns(planRows, {rowSpectra.data(), usedRows, keptCols}, centred, spectrum));
  // Has to come last, since it copies from columns that both passes have finished.
  if (!kIsComplex<T>) MirrorColumns(spectrum, centred);
  return status::Success;
}

template <class T>
StatusCode InverseFft2D(const FftPlan* planCols, const FftPlan* planRows, const Complex* spectrum,
                        bool centred, T* out) {
  const int32_t rows = planRows->n;
  const int32_t cols = planCols->n;
  // For real output, the rows of the negative frequencies would only repeat the others as
  // conjugates, so 4 of 6 rows are enough.
  const int32_t usedRows = kIsComplex<T> ? rows : rows / 2 + 1;
  WorkArray<Complex> rowInverses(usedRows, cols);
  if (!rowInverses) return status::OutOfMemory;

  RETURN_IF_ERROR(InverseFftRows(planCols, {spectrum, rows, cols}, centred,
                                 {rowInverses.data(), usedRows, cols}));
  // The element type of the output picks the overload: complex columns, or real ones by way of
  // halfcomplex order.
  return InverseFftColumns(planRows, {rowInverses.data(), usedRows, cols},
                           MatrixBlock<T>{out, rows, cols});
}

template <TrigTransform kKind>
StatusCode TrigTransform2D(const double* in, double* out, int32_t rows, int32_t cols,
                           const FftPlan* planRows, const FftPlan* planCols) {
  if (rows < 1 || cols < 1) return status::SamplesNotPositive;

  // Both passes use the same work memory, one after the other, so it is sized for the more
  // demanding one.
  WorkArray<double> work(std::max(WorkLength(kKind, rows), WorkLength(kKind, cols)));
  if (!work) return status::OutOfMemory;

  // `halfway` is a read-only view of `out`: the second pass takes the results of the first from
  // there and replaces them in place.
  const MatrixBlock<const double> input{in, rows, cols}, halfway{out, rows, cols};
  const MatrixBlock<double> output{out, rows, cols};

  // The inverse DCT goes down the columns first, the other three along the rows first. The
  // transform is separable, so the order affects only rounding.
  if (kKind == TrigTransform::InverseDct) {
    RETURN_IF_ERROR(TrigTransformColumns(kKind, planRows, input, output, work.data()));
    return TrigTransformRows(kKind, planCols, halfway, output, work.data());
  }
  RETURN_IF_ERROR(TrigTransformRows(kKind, planCols, input, output, work.data()));
  return TrigTransformColumns(kKind, planRows, halfway, output, work.data());
}

template <class T>
StatusCode ComputeFft2D(const T* x, int32_t rows, int32_t cols, int32_t fftRows, int32_t fftCols,
                        bool centred, Complex* out) {
  RETURN_IF_ERROR(CheckMatrixSize<T>(rows, cols));
  fftRows = ChooseLength(fftRows, rows);
  fftCols = ChooseLength(fftCols, cols);
  // A second check, because the output has the chosen lengths, which may be larger than the input
  // that was checked before.
  RETURN_IF_ERROR(CheckMatrixSize<Complex>(fftRows, fftCols));
  return WithPlans(fftCols, fftRows, [=](const FftPlan* planCols, const FftPlan* planRows) {
    return Fft2D(planCols, planRows, x, rows, cols, 0, 0, centred, out);
  });
}

template <class T>
StatusCode ComputeInverseFft2D(const Complex* spectrum, int32_t rows, int32_t cols, bool centred,
                               T* out) {
  RETURN_IF_ERROR(CheckMatrixSize<Complex>(rows, cols));
  return WithPlans(cols, rows, [=](const FftPlan* planCols, const FftPlan* planRows) {
    return InverseFft2D(planCols, planRows, spectrum, centred, out);
  });
}

StatusCode ComputeTrigTransform2D(TrigTransform kind, const double* in, int32_t rows, int32_t cols,
                                  double* out) {
  RETURN_IF_ERROR(CheckMatrixSize<double>(rows, cols));

  // Indexed by the value of `kind`, so the entries must stay in the order of the enumerators.
  constexpr std::array kInOrderOfKind{Dct2D, InverseDct2D, Dst2D, InverseDst2D};
  const auto transform = kInOrderOfKind[static_cast<size_t>(kind)];
  // The lengths come from PlanLength, as a plan need not be as long as the line it serves.
  // WithPlans hands over the plan for the columns count first, while these transforms take it
  // last, so the lambda swaps the two.
  return WithPlans(PlanLength(kind, cols), PlanLength(kind, rows),
                   [=](const FftPlan* planCols, const FftPlan* planRows) {
                     return transform(in, out, rows, cols, planRows, planCols);
                   });
}

QVM_INSTANTIATE_TWINS(Fft2D);
QVM_INSTANTIATE_TWINS(InverseFft2D);
QVM_INSTANTIATE_TWINS(ComputeFft2D);
QVM_INSTANTIATE_TWINS(ComputeInverseFft2D);
// The template bodies are visible only here, so other translation units link against these
// instantiations. An explicit instantiation needs a plain function type, hence the removal of any
// reference from the type of Dct2D.
template std::remove_reference_t<decltype(Dct2D)> TrigTransform2D<TrigTransform::Dct>;
template std::remove_reference_t<decltype(InverseDct2D)> TrigTransform2D<TrigTransform::InverseDct>;
template std::remove_reference_t<decltype(Dst2D)> TrigTransform2D<TrigTransform::Dst>;
template std::remove_reference_t<decltype(InverseDst2D)> TrigTransform2D<TrigTransform::InverseDst>;

}  // namespace quolsar
