// The full two-dimensional convolution, directly or by FFT, and the parts cut from it.
#include "signal/convolution_2d.h"

#include <algorithm>
#include <utility>

#include "fft/plan_cache.h"
#include "fft/transforms_2d.h"
#include "foundation/matrix_view.h"
#include "foundation/work_memory.h"
#include "signal/correlation.h"

namespace quolsar {
namespace {

// After these checks both inputs and the full result have valid counts.
template <class T>
StatusCode CheckShapes(MatrixBlock<const T> x, MatrixBlock<const T> y, int32_t sizeMode,
                       ConvolutionMethod algorithm) {
  if (sizeMode < QvmConvolutionFull || sizeMode > QvmConvolutionValid) {
    return status::InvalidSelection;
  }
  if (std::min({x.rows, x.cols, y.rows, y.cols}) < 1) return status::SamplesNotPositive;
  // Only places where y lies wholly inside x count as valid, so a larger y would leave CropValid2D
  // with a row or column count below 1.
  if (sizeMode == QvmConvolutionValid && (x.rows < y.rows || x.cols < y.cols)) {
    return status::WrongArraySize;
  }
  RETURN_IF_ERROR(CheckConvolution(x.rows, y.rows, algorithm));
  RETURN_IF_ERROR(CheckConvolution(x.cols, y.cols, algorithm));
  return CheckMatrixSize<T>(x.rows - 1 + y.rows, x.cols - 1 + y.cols);
}

// The smaller matrix slides over the other. A row of the result is a sum of row convolutions.
template <class T>
void Convolve2DDirect(MatrixBlock<const T> x, MatrixBlock<const T> y, MatrixBlock<T> full) {
  // Convolution commutes, so the swap does not change the result. The choice goes by element
  // count: the kernel may still have more rows than the image, which the bounds on p below allow
  // for.
  const auto [kernel, image] = x.Count() < y.Count() ? std::pair(x, y) : std::pair(y, x);
  for (int32_t i = 0; i < full.rows; ++i) {
    std::fill_n(full[i], full.cols, T{});
    // These bounds keep both p and i - p inside their matrices. With 3 image rows and 2 kernel
    // rows, i = 0 uses only p = 0, and i = 3 uses only p = 1 with image row 2.
    for (int32_t p = std::max(i - image.rows + 1, 0); p <= std::min(i, kernel.rows - 1); ++p) {
      AccumulateConvolution(kernel[p], kernel.cols, image[i - p], image.cols, full[i]);
    }
  }
}

// The forward transform pads each input to the shape of the plans.
template <class T>
StatusCode Convolve2DFft(MatrixBlock<const T> x, MatrixBlock<const T> y, MatrixBlock<T> full) {
  // Both spectra have the shape of the full result, not of the inputs. A product of spectra is a
  // circular convolution, and this padding keeps its end from wrapping onto its start: 3 rows with
  // 2 need 4.
  WorkArray<Complex> product(full.Count()), factor(full.Count());
  if (!product || !factor) return status::OutOfMemory;
  // planCols has the length of one row of the result, and planRows that of one column.
  const ScopedFftPlan planRows(full.rows), planCols(full.cols);
  if (!planRows || !planCols) return status::OutOfMemory;

  const auto transform = [&](MatrixBlock<const T> in, Complex* spectrum) {
    return Fft2D(planCols.get(), planRows.get(), in.data, in.rows, in.cols, 0, 0, false, spectrum);
  };
  RETURN_IF_ERROR(transform(x, product.data()));
  RETURN_IF_ERROR(transform(y, factor.data()));
  for (int32_t i = 0; i < product.size(); ++i) product[i] *= factor[i];
  return InverseFft2D(planCols.get(), planRows.get(), product.data(), false, full.data);
}

// The shape of `out` decides how much is copied; the caller must see to it that the block starting
// at (top, left) fits inside `full`.
template <class T>
void Crop(MatrixBlock<T> full, int32_t top, int32_t left, MatrixBlock<T> out) {
  for (int32_t r = 0; r < out.rows; ++r) {
    std::copy_n(full[top + r] + left, out.cols, out[r]);
  }
}

// The result has the shape of x. For an even count in y the extra row goes from the top: 5 rows
// with 4 give 8, of which rows 2 to 6 stay, so 2 are dropped above and 1 below.
template <class T>
void CropSame2D(MatrixBlock<T> full, MatrixBlock<const T> x, MatrixBlock<const T> y, T* out) {
  Crop(full, y.rows / 2, y.cols / 2, {out, x.rows, x.cols});
}

// Row y.rows - 1 is the first to which every row of y contributes. With 5 rows in x and 3 in y,
// the full result has 7 rows, and rows 2 to 4 are kept.
template <class T>
void CropValid2D(MatrixBlock<T> full, MatrixBlock<const T> x, MatrixBlock<const T> y, T* out) {
  Crop(full, y.rows - 1, y.cols - 1, {out, x.rows - y.rows + 1, x.cols - y.cols + 1});
}

[[maybe_unused]] constexpr auto& ConvolveReal2DDirect = Convolve2DDirect<double>;
[[maybe_unused]] constexpr auto& ConvolveComplex2DDirect = Convolve2DDirect<Complex>;
[[maybe_unused]] constexpr auto& ConvolveReal2DFft = Convolve2DFft<double>;
[[maybe_unused]] constexpr auto& ConvolveComplex2DFft = Convolve2DFft<Complex>;
[[maybe_unused]] constexpr auto& CropSameReal2D = CropSame2D<double>;
[[maybe_unused]] constexpr auto& CropSameComplex2D = CropSame2D<Complex>;
[[maybe_unused]] constexpr auto& CropValidReal2D = CropValid2D<double>;
[[maybe_unused]] constexpr auto& CropValidComplex2D = CropValid2D<Complex>;

}  // namespace

template <class T>
StatusCode Convolve2D(const T* x, int32_t xRows, int32_t xCols, const T* y, int32_t yRows,
                      int32_t yCols, T* out, int32_t sizeMode, ConvolutionMethod algorithm) {
  const MatrixBlock<const T> first{x, xRows, xCols}, second{y, yRows, yCols};
  RETURN_IF_ERROR(CheckShapes(first, second, sizeMode, algorithm));

  // In full mode the result is built directly in `out`, and the direct method writes there while
  // it still reads x and y, so `out` must not overlap them. In the other modes `out` is written
  // only by the crop, after both inputs have been used.
  MatrixBlock<T> full{out, xRows - 1 + yRows, xCols - 1 + yCols};
  WorkArray<T> work;
  if (sizeMode != QvmConvolutionFull) {
    work = WorkArray<T>(full.Count());
    if (!work) return status::OutOfMemory;
    full.data = work.data();
  }

  if (algorithm == ConvolutionMethod::Direct) {
    Convolve2DDirect(first, second, full);
  } else {
    RETURN_IF_ERROR(Convolve2DFft(first, second, full));
  }

  if (sizeMode == QvmConvolutionSame) CropSame2D(full, first, second, out);
  if (sizeMode == QvmConvolutionValid) CropValid2D(full, first, second, out);
  return status::Success;
}

template <class T>
StatusCode Correlate2D(const T* x, int32_t xRows, int32_t xCols, const T* y, int32_t yRows,
                       int32_t yCols, T* out, ConvolutionMethod algorithm) {
  // Checked here although Convolve2D checks again, because the product xRows * xCols below is
  // formed before that call.
  RETURN_IF_ERROR(
      CheckShapes<T>({x, xRows, xCols}, {y, yRows, yCols}, QvmConvolutionFull, algorithm));

  // Reversing the whole row-major array flips rows and columns at once: in a 2 by 3 matrix, index
  // 1 at (0, 1) moves to index 4 at (1, 1).
  const WorkArray<T> flipped = ReverseAndConjugate(x, xRows * xCols);
  if (!flipped) return status::OutOfMemory;
  return Convolve2D(flipped.data(), xRows, xCols, y, yRows, yCols, out, QvmConvolutionFull,
                    algorithm);
}

// The header only declares these templates, so the instantiations that other files link against
// have to be made here.
QVM_INSTANTIATE_TWINS(Convolve2D);
QVM_INSTANTIATE_TWINS(Correlate2D);

}  // namespace quolsar
