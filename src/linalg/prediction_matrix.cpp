// Correlation matrices for linear prediction, of one block or of a stream.
#include "linalg/prediction_matrix.h"

#include <algorithm>
#include <cmath>

#include "foundation/work_memory.h"
#include "linalg/lapack.h"
#include "linalg/row_operations.h"

namespace quolsar {
namespace {

using Method = CorrelationMethod;

// The comparisons rely on the order of the enumerators. From Covariance on, only rows with a full
// set of p earlier samples count; p = n would leave none, and a normaliser of 0.
StatusCode CheckModel(int32_t n, int32_t p, Method method) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (p < 0) return status::NegativeNumber;
  if (method < Method::Autocorrelation || method > Method::ModifiedCovariance) {
    return status::InvalidSelection;
  }
  return method >= Method::Covariance && p >= n ? status::TooFewPointsForOrder : status::Success;
}

// With n = 10 and p = 2 this is 16 for ModifiedCovariance, 8 for Covariance and 10 for the others.
// For a stream, n is the count of all samples so far.
int64_t Normaliser(int64_t n, int32_t p, Method method) {
  if (method == Method::ModifiedCovariance) return 2 * (n - p);
  return method == Method::Covariance ? n - p : n;
}

// Autocorrelation has p rows more than its normaliser, because the signal runs out through all
// delays; n = 10 and p = 2 give 12 rows.
int64_t DataRows(int64_t n, int32_t p, Method method) {
  return method == Method::Autocorrelation ? n + p : Normaliser(n, p, method);
}

// Column c of X is the signal delayed by c samples. The methods differ in the sample at which the
// first row stands, and in the number of rows.
template <class T>
void FillDataMatrix(const T* x, int32_t n, int32_t p, Method method, int32_t rows, T* data) {
  const int32_t width = p + 1, firstSample = method <= Method::Prewindowed ? 0 : p;
  const int32_t forwardRows = method == Method::ModifiedCovariance ? rows / 2 : rows;
  // The zeros stand for the samples before and after the signal, which the copies below skip.
  std::fill_n(data, rows * width, T{});
  for (int32_t c = 0; c <= p; ++c) {
    // At least one of the two is 0: a column either starts further down or starts later in the
    // signal. With firstSample = 2, column 0 begins at sample 2 and column 2 at sample 0.
    const int32_t row = std::max(c - firstSample, 0), sample = std::max(firstSample - c, 0);
    // The length drops to 0 or below when a delay exceeds a short signal, as for Prewindowed with
    // c >= n; that column stays zero.
    if (const int32_t length = std::min(forwardRows - row, n - sample); length > 0) {
      CopyStrided(x + sample, 1, data + row * width + c, width, length);
    }
    if (method == Method::ModifiedCovariance) {
      // The lower half holds the backward rows, conjugated and with the delays reversed: its row t
      // has the conjugate of x[t + c] in column c.
      ConjugateCopyStrided(x + c, 1, data + forwardRows * width + c, width, forwardRows);
    }
  }
}

// R = Xᴴ·X, with `data` as room for X.
template <class T>
void CorrelateBlock(const T* x, int32_t n, int32_t p, Method method, T* data, T* r) {
  const auto rows = static_cast<int32_t>(DataRows(n, p, method));
  FillDataMatrix(x, n, p, method, rows, data);
  blas::RowMajorGemm(blas::ConjugateTransposed, blas::AsGiven, p + 1, p + 1, rows, data, p + 1,
                     data, p + 1, r);
}

// Adds a block's products to the upper triangle. The p samples before x[0] are the history.
template <class T>
void AddProducts(const T* x, int32_t n, int32_t p, Method method, MatrixView<T> sums) {
  const auto product = [=](int32_t i, int32_t j) {
    return ConjugateDotStrided(x - i, 1, x - j, 1, n);
  };
  // Under these methods a new sample passes through every delay, so it adds the same to a whole
  // diagonal. For Postwindowed this holds only once p samples have been seen, which ContinueStream
  // ensures.
  const bool dependsOnLagAlone =
      method == Method::Autocorrelation || method == Method::Postwindowed;
  for (int32_t lag = 0; lag <= p; ++lag) {
    const T first = product(0, lag);
    for (int32_t i = 0, j = lag; j <= p; ++i, ++j) {
      T sum = dependsOnLagAlone || i == 0 ? first : product(i, j);
      // The backward rows have their delays reversed, so entry (i, j) gains the product for (p -
      // j, p - i): with p = 2, entry (0, 1) adds product(1, 2).
      if (method == Method::ModifiedCovariance) sum += product(p - j, p - i);
      sums[i][j] += sum;
    }
  }
}

template <class T>
StatusCode ContinueStream(const T* x, int32_t n, int32_t p, Method method, int32_t seen, T* r) {
  const int32_t size = (p + 1) * (p + 1);
  if (method == Method::Postwindowed && seen < p) {
    // The new samples reach back into the first row, and the history still holds the whole stream.
    const WorkArray<T> data(seen + n, p + 1);
    if (!data) return status::OutOfMemory;
    CorrelateBlock(x - seen, seen + n, p, method, data.data(), r);
  } else {
    // Turns the stored mean back into a sum, so that the new products can join it; the division
    // below uses the new total. For Covariance with p = 2, 10 samples seen and 5 new, the factors
    // are 8 and 13.
    MultiplyRow(r, size, static_cast<double>(Normaliser(seen, p, method)), r);
    AddProducts(x, n, p, method, {r, p + 1});
  }
  DivideRow(r, size, static_cast<double>(Normaliser(seen + n, p, method)));
  return status::Success;
}

// Also after a BLAS product, which need not round the two triangles alike.
template <class T>
void MirrorUpperTriangle(MatrixView<T> r, int32_t n) {
  // Makes the result exactly Hermitian: the diagonal loses its imaginary part, and row i left of
  // it becomes the conjugate of column i above it.
  for (int32_t i = 0; i < n; ++i) {
    r[i][i] = T{RealPart(r[i][i])};
    ConjugateCopyStrided(r[0] + i, n, r[i], 1, i);
  }
}

}  // namespace

template <class T>
StatusCode ArCorrelationMatrix(const T* x, int32_t n, T* history, int32_t p,
                               CorrelationMethod method, T* r, T* work, int32_t* count) {
  RETURN_IF_ERROR(CheckModel(n, p, method));
  // Tested before anything is written, since the new total must fit the 32-bit count.
  if (!IsValidCount(int64_t{*count} + n)) return status::Overflow;
  const WorkArray<T> samples(int64_t{p} + n);
  if (!samples) return status::OutOfMemory;

  // History and new samples lie in one run, so that delays can reach back across the block's
  // start.
  T* block = std::copy_n(history, p, samples.data());
  if (*count == 0) {
    std::fill_n(block, n, T{});
    // Scaling the samples by 1 / √N makes their products come out divided by N already: N = 16
    // scales by 1/4. The addition needs the zeros filled in above.
    AxpyStrided(T{1 / std::sqrt(Normaliser(n, p, method))}, x, 1, block, 1, n);
    CorrelateBlock(block, n, p, method, work, r);
  }
  // Puts the unscaled samples back, because the history must keep the signal itself.
  std::copy_n(x, n, block);
  if (*count != 0) RETURN_IF_ERROR(ContinueStream(block, n, p, method, *count, r));
  MirrorUpperTriangle<T>({r, p + 1}, p + 1);

  // Taking the end of the joined run also works for n < p: with p = 3 and n = 1 it keeps two old
  // samples and the new one.
  std::copy(samples.end() - p, samples.end(), history);
  *count += n;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(ArCorrelationMatrix);

template <class T>
StatusCode ArCorrelationMatrixOfSignal(const T* x, int32_t n, int32_t p, CorrelationMethod method,
                                       T* r) {
  RETURN_IF_ERROR(CheckModel(n, p, method));
  const int64_t width = int64_t{p} + 1;
  RETURN_IF_ERROR(CheckMatrixSize<T>(width, width));
  const WorkArray<T> data(DataRows(n, p, method), width), history(p);
  if (!data || !history) return status::OutOfMemory;

  std::fill(history.begin(), history.end(), T{});
  std::fill_n(r, width * width, T{});
  // A count of 0 makes the call below treat the signal as the start of a stream.
  int32_t count = 0;
  return ArCorrelationMatrix(x, n, history.data(), p, method, r, data.data(), &count);
}
QVM_INSTANTIATE_TWINS(ArCorrelationMatrixOfSignal);

}  // namespace quolsar
