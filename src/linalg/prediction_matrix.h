// The correlation matrix R = Xᴴ·X / N of the data matrix X of a linear-prediction model.
#pragma once

#include <quolsar/linalg.h>

#include "linalg/matrix.h"

namespace quolsar {

enum class CorrelationMethod : int32_t {
  Autocorrelation = QvmAutocorrelationMethod,
  Prewindowed = QvmPrewindowedMethod,
  Postwindowed = QvmPostwindowedMethod,
  Covariance = QvmCovarianceMethod,
  ModifiedCovariance = QvmModifiedCovarianceMethod,
};

// One block of a stream, for a model of order p. Between blocks the caller keeps r, the last p
// samples in `history` and their total `count`; a stream starts with all three at zero. `work` is
// room for X, which has p + 1 columns and at most max(n + p, 2n) rows.
template <class T>
StatusCode ArCorrelationMatrix(const T* x, int32_t n, T* history, int32_t p,
                               CorrelationMethod method, T* r, T* work, int32_t* count);
inline constexpr auto& RealArCorrelationMatrix = ArCorrelationMatrix<double>;
inline constexpr auto& ComplexArCorrelationMatrix = ArCorrelationMatrix<Complex>;

// A whole signal as one block.
template <class T>
StatusCode ArCorrelationMatrixOfSignal(const T* x, int32_t n, int32_t p, CorrelationMethod method,
                                       T* r);

}  // namespace quolsar
