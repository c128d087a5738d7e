// How to call the convolutions, the correlations and the deconvolution.
#include "robustness/call.h"

namespace quolsar::robustness {
namespace {

// Lets a helper deduce T from the export's own first parameter, so the arrays it draws get the
// right element type without the row naming it.
template <class T, class... Rest>
using Export = QvmStatus(QVM_CALL*)(const T*, Rest...);

int32_t Method(Call& call) { return call.Choice({0, 1}); }
int32_t Normalisation(Call& call) { return call.Choice({0, 1, 2}); }

// f(x, nx, y, ny, codes..., out)
template <class T, class... Rest>
void Pair(Call& call, Export<T, Rest...> function, auto... codes) {
  // The lengths are locals because each is used three times: for its array, as an argument and in
  // the output size. With 13 and 6 the output holds 13 + 6 - 1 = 18 values.
  const auto nx = call.Int(13), ny = call.Int(6);
  call(function, call.Input<T>(nx), nx, call.Input<T>(ny), ny, codes...,
       call.Output<T>(nx + ny - 1));
}

// The method is drawn before Pair runs, so before the lengths.
void WithMethod(Call& call, auto function) { Pair(call, function, Method(call)); }
void Normalised(Call& call, auto function) {
  Pair(call, function, Method(call), Normalisation(call));
}

template <class T, class... Rest>
void WithItself(Call& call, Export<T, Rest...> function) {
  // One signal stands on both sides, so the output has 2n - 1 values: 23 for n = 12.
  const auto n = call.Int(12);
  call(function, call.Input<T>(n), n, Normalisation(call), call.Output<T>(2 * n - 1));
}

ROW_LIKE(32, Pair);
ROW_LIKE(33, Pair);
ROW_LIKE(372, WithMethod);
ROW_LIKE(391, WithMethod);
ROW_LIKE(373, WithMethod);
ROW_LIKE(421, WithMethod);
ROW_LIKE(376, Normalised);
ROW_LIKE(490, Normalised);
ROW_LIKE(424, WithItself);
ROW_LIKE(425, WithItself);

ROW(54) {
  const auto ny = call.Int(13), nh = call.Int(4);
  // The null meant here is in the spectrum, not a null pointer. Four ones sum to 1 - 1 + 1 - 1 = 0
  // at half the sampling rate, so a division by the spectrum of h breaks down there.
  const bool hasNull = call.Choice({0, 1}) == 1;
  const double* h = hasNull ? call.Input(nh, [](int64_t) { return 1.0; }) : call.Input(nh);
  // Undoes the length of a full convolution: 13 - 4 + 1 = 10, and 10 + 4 - 1 = 13 again.
  call(QvmFunc54, call.Input(ny), ny, h, nh, call.Output(ny - nh + 1));
}

// f(x, xRows, xCols, y, yRows, yCols, the size mode if there is one, method, out)
template <class T, class... Rest>
void Pair2D(Call& call, Export<T, Rest...> function, auto... sizeMode) {
  const auto xRows = call.Int(20), xCols = call.Int(3), yRows = call.Int(4), yCols = call.Int(2);
  // Without a size mode the fold leaves just QvmConvolutionFull. With one it adds the two, which
  // gives the mode itself only as long as the full constant is 0.
  const int32_t mode = (int32_t{QvmConvolutionFull} + ... + sizeMode);
  // For 20 by 3 and 4 by 2, full needs 23 * 4 = 92 values, same 20 * 3 = 60 and valid 17 * 2 = 34.
  int64_t count = Size(xRows + yRows - 1, xCols + yCols - 1);
  if (mode == QvmConvolutionSame) count = Size(xRows, xCols);
  if (mode == QvmConvolutionValid) count = Size(xRows - yRows + 1, xCols - yCols + 1);
  call(function, call.Input<T>(Size(xRows, xCols)), xRows, xCols, call.Input<T>(Size(yRows, yCols)),
       yRows, yCols, sizeMode..., Method(call), call.Output<T>(count));
}

void Sized2D(Call& call, auto function) { Pair2D(call, function, call.Choice({0, 1, 2})); }

template <class T, class... Rest>
void WithItself2D(Call& call, Export<T, Rest...> function) {
  const auto rows = call.Int(3), cols = call.Int(12);
  call(function, call.Input<T>(Size(rows, cols)), rows, cols,
       call.Output<T>(Size(2 * rows - 1, 2 * cols - 1)));
}

ROW_LIKE(392, Sized2D);
ROW_LIKE(393, Sized2D);
ROW_LIKE(422, Pair2D);
ROW_LIKE(423, Pair2D);
ROW_LIKE(426, WithItself2D);
ROW_LIKE(427, WithItself2D);

}  // namespace
}  // namespace quolsar::robustness
