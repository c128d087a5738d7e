// Two-dimensional FFTs and cosine and sine transforms of row-major matrices.
//
// planCols is as long as a row and serves the rows; planRows is as long as a column. Their lengths
// are the shape of the spectrum. T is double or Complex.
#pragma once

#include <cstdint>

#include "fft/dct_dst.h"
#include "fft/plan.h"
#include "foundation/complex.h"
#include "foundation/status.h"

namespace quolsar {

// Transforms the part of x from (startRow, startCol) on, padded with zeros or cut to the plans.
template <class T>
StatusCode Fft2D(const FftPlan* planCols, const FftPlan* planRows, const T* x, int32_t rows,
                 int32_t cols, int32_t startRow, int32_t startCol, bool centred, Complex* out);
inline constexpr auto& RealFft2D = Fft2D<double>;
inline constexpr auto& ComplexFft2D = Fft2D<Complex>;

// The real one reads only the rows of frequency 0 .. rows/2.
template <class T>
StatusCode InverseFft2D(const FftPlan* planCols, const FftPlan* planRows, const Complex* spectrum,
                        bool centred, T* out);
inline constexpr auto& InverseRealFft2D = InverseFft2D<double>;
inline constexpr auto& InverseComplexFft2D = InverseFft2D<Complex>;

// Here the plans have the PlanLength of a column and of a row, and planRows comes first.
template <TrigTransform kKind>
StatusCode TrigTransform2D(const double* in, double* out, int32_t rows, int32_t cols,
                           const FftPlan* planRows, const FftPlan* planCols);
inline constexpr auto& Dct2D = TrigTransform2D<TrigTransform::Dct>;
inline constexpr auto& InverseDct2D = TrigTransform2D<TrigTransform::InverseDct>;
inline constexpr auto& Dst2D = TrigTransform2D<TrigTransform::Dst>;
inline constexpr auto& InverseDst2D = TrigTransform2D<TrigTransform::InverseDst>;

// The same with their checks and plans of their own. An FFT size below 1 means that of x.
template <class T>
StatusCode ComputeFft2D(const T* x, int32_t rows, int32_t cols, int32_t fftRows, int32_t fftCols,
                        bool centred, Complex* out);
template <class T>
StatusCode ComputeInverseFft2D(const Complex* spectrum, int32_t rows, int32_t cols, bool centred,
                               T* out);
StatusCode ComputeTrigTransform2D(TrigTransform kind, const double* in, int32_t rows, int32_t cols,
                                  double* out);

}  // namespace quolsar
