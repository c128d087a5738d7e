// The exports declared in <quolsar/fft.h>.
#include <quolsar/fft.h>

#include "fft/chirp_z.h"
#include "fft/complex_spectra.h"
#include "fft/convolution.h"
#include "fft/dct_dst.h"
#include "fft/fft_1d.h"
#include "fft/hilbert_hartley.h"
#include "fft/plan_cache.h"
#include "fft/transforms_2d.h"
#include "foundation/status.h"
#include "platform/floating_point.h"

using namespace quolsar;

// --- FFT plans

QvmFftPlan* QVM_CALL QvmFunc260(int32_t n) {
  // The guard has to be a named local declared before the call: its lifetime then spans the whole
  // call, and its destructor runs only after the return value has been computed. An unnamed
  // temporary would end at its own semicolon and leave the work under the caller's floating-point
  // settings. The same order holds in each function below.
  platform::FloatingPointDefaults fp;
  return AcquireFftPlan(n);
}

// Takes the plan through a non-const pointer, whereas the transforms below take it as const, and
// passes on ReleaseFftPlan's int32_t rather than a QvmStatus.
int32_t QVM_CALL QvmFunc261(QvmFftPlan* plan) {
  platform::FloatingPointDefaults fp;
  return ReleaseFftPlan(plan);
}

// --- One-dimensional FFTs

QvmStatus QVM_CALL QvmFunc262(const double* x, int32_t n, int32_t fftSize, const FftPlan* plan,
                              int32_t shift, Complex* out) {
  platform::FloatingPointDefaults fp;
  // The flag arrives as an int32_t, and comparing with 0 makes every nonzero value mean true: 0
  // gives false, while 1, 2 and -1 all give true.
  return ForwardFft(x, n, fftSize, plan, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc263(const Complex* x, int32_t n, int32_t fftSize, const FftPlan* plan,
                              int32_t shift, Complex* out) {
  platform::FloatingPointDefaults fp;
  // Same call as for real input; the Complex pointer type of x is what selects the complex version
  // of ForwardFft.
  return ForwardFft(x, n, fftSize, plan, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc264(const Complex* spectrum, int32_t n, const FftPlan* plan,
                              int32_t shift, double* out) {
  platform::FloatingPointDefaults fp;
  // The spectrum is Complex in both inverse exports, so the type of out alone selects the version,
  // here the one writing doubles. There is no separate transform size: n is the only length
  // passed.
  return InverseFft(spectrum, n, plan, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc265(const Complex* spectrum, int32_t n, const FftPlan* plan,
                              int32_t shift, Complex* out) {
  platform::FloatingPointDefaults fp;
  return InverseFft(spectrum, n, plan, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc77(double* re, double* im, int32_t n) {
  platform::FloatingPointDefaults fp;
  // No output buffer is passed, so the results come back through re and im themselves. A caller
  // that still needs the input must copy it first.
  return ComplexFftInPlace(re, im, n);
}

QvmStatus QVM_CALL QvmFunc102(double* re, double* im, int32_t n) {
  platform::FloatingPointDefaults fp;
  return InverseComplexFftInPlace(re, im, n);
}

QvmStatus QVM_CALL QvmFunc147(double* x, double* imag, int32_t n) {
  platform::FloatingPointDefaults fp;
  // Both arrays are writable and there is no other output, so x serves as input and also as a
  // place for results.
  return RealFftSplit(x, imag, n);
}

QvmStatus QVM_CALL QvmFunc148(double* re, double* im, int32_t n) {
  platform::FloatingPointDefaults fp;
  return InverseRealFftSplit(re, im, n);
}

// --- Two-dimensional FFTs

QvmStatus QVM_CALL QvmFunc266(const double* x, int32_t rows, int32_t cols, int32_t fftRows,
                              int32_t fftCols, int32_t shift, Complex* out) {
  platform::FloatingPointDefaults fp;
  // Four int32_t sizes follow each other, so a swapped pair would still compile. The order to keep
  // is input rows, input columns, transform rows, transform columns.
  return ComputeFft2D(x, rows, cols, fftRows, fftCols, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc267(const Complex* x, int32_t rows, int32_t cols, int32_t fftRows,
                              int32_t fftCols, int32_t shift, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComputeFft2D(x, rows, cols, fftRows, fftCols, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc268(const Complex* spectrum, int32_t rows, int32_t cols, int32_t shift,
                              double* out) {
  platform::FloatingPointDefaults fp;
  // Only one pair of sizes goes in, unlike the forward calls, which also take fftRows and fftCols.
  return ComputeInverseFft2D(spectrum, rows, cols, shift != 0, out);
}

QvmStatus QVM_CALL QvmFunc269(const Complex* spectrum, int32_t rows, int32_t cols, int32_t shift,
                              Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComputeInverseFft2D(spectrum, rows, cols, shift != 0, out);
}

// --- Cosine and sine transforms

QvmStatus QVM_CALL QvmFunc270(const double* x, int32_t n, int32_t m, double* out) {
  platform::FloatingPointDefaults fp;
  // The one-dimensional cosine and sine exports share ComputeTrigTransform, and the enumerator
  // picks the transform. The forward ones let the caller give a second length m apart from n.
  return ComputeTrigTransform(TrigTransform::Dct, x, n, m, out);
}

QvmStatus QVM_CALL QvmFunc271(const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  // The inverse has no m of its own, so n fills both length arguments: a call with n = 8 passes 8
  // and 8, where the forward export could pass 8 and 16.
  return ComputeTrigTransform(TrigTransform::InverseDct, y, n, n, out);
}

QvmStatus QVM_CALL QvmFunc272(const double* x, int32_t n, int32_t m, double* out) {
  platform::FloatingPointDefaults fp;
  return ComputeTrigTransform(TrigTransform::Dst, x, n, m, out);
}

QvmStatus QVM_CALL QvmFunc273(const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  return ComputeTrigTransform(TrigTransform::InverseDst, y, n, n, out);
}

QvmStatus QVM_CALL QvmFunc274(const double* x, int32_t rows, int32_t cols, double* out) {
  platform::FloatingPointDefaults fp;
  // The 2D function takes a single rows and cols pair, so there is no counterpart here to the m of
  // the one-dimensional forward transforms.
  return ComputeTrigTransform2D(TrigTransform::Dct, x, rows, cols, out);
}

QvmStatus QVM_CALL QvmFunc275(const double* y, int32_t rows, int32_t cols, double* out) {
  platform::FloatingPointDefaults fp;
  return ComputeTrigTransform2D(TrigTransform::InverseDct, y, rows, cols, out);
}

QvmStatus QVM_CALL QvmFunc276(const double* x, int32_t rows, int32_t cols, double* out) {
  platform::FloatingPointDefaults fp;
  return ComputeTrigTransform2D(TrigTransform::Dst, x, rows, cols, out);
}

QvmStatus QVM_CALL QvmFunc277(const double* y, int32_t rows, int32_t cols, double* out) {
  platform::FloatingPointDefaults fp;
  return ComputeTrigTransform2D(TrigTransform::InverseDst, y, rows, cols, out);
}

// --- Hartley and Hilbert transforms

QvmStatus QVM_CALL QvmFunc78(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // x is the only array passed, so it carries the input in and the result out, as in the next
  // three functions.
  return HartleyTransform(x, n);
}

QvmStatus QVM_CALL QvmFunc103(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return InverseHartleyTransform(x, n);
}

QvmStatus QVM_CALL QvmFunc75(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return HilbertTransform(x, n);
}

QvmStatus QVM_CALL QvmFunc76(double* x, int32_t n) {
  platform::FloatingPointDefaults fp;
  return InverseHilbertTransform(x, n);
}

// --- Chirp-Z transform

QvmStatus QVM_CALL QvmFunc341(const double* x, int32_t n, Complex a, Complex w, int32_t method,
                              int32_t m, Complex* out) {
  platform::FloatingPointDefaults fp;
  // The argument order differs from the export's: method moves ahead of a and w, and out comes
  // before m. Since a and w have the same type, exchanging them would compile without complaint.
  return RealChirpZTransform(x, n, ChirpZMethod{method}, a, w, out, m);
}

QvmStatus QVM_CALL QvmFunc342(const Complex* x, int32_t n, Complex a, Complex w, int32_t method,
                              int32_t m, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexChirpZTransform(x, n, ChirpZMethod{method}, a, w, out, m);
}

QvmStatus QVM_CALL QvmFunc351(Complex* values, int32_t n, Complex a, Complex w, Complex* out,
                              int32_t m) {
  platform::FloatingPointDefaults fp;
  // No method is passed here, and values is a writable pointer, unlike x in the forward exports,
  // so its type gives the caller no promise that the array stays unchanged.
  return InverseChirpZTransform(values, n, a, w, out, m);
}

// --- Complex power and cross spectra

QvmStatus QVM_CALL QvmFunc467(const Complex* x, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  // Here out comes before n, while the cross-spectrum call below takes n first.
  return ComplexPowerSpectrum(x, out, n);
}

QvmStatus QVM_CALL QvmFunc468(const Complex* x, const Complex* y, int32_t n, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexCrossPowerSpectrum(x, y, n, out);
}

// --- Linear convolution

QvmStatus QVM_CALL QvmFunc32(const double* x, int32_t nx, const double* h, int32_t nh, double* y) {
  platform::FloatingPointDefaults fp;
  // Fixes the method to Fft; the next export reaches the same function but leaves that choice to
  // its caller.
  return ConvolveReal(x, nx, h, nh, ConvolutionMethod::Fft, y);
}

QvmStatus QVM_CALL QvmFunc372(const double* x, int32_t nx, const double* h, int32_t nh,
                              int32_t method, double* y) {
  platform::FloatingPointDefaults fp;
  // The braces convert the caller's integer to ConvolutionMethod and would reject a narrowing
  // conversion at compile time. The value is not compared with the known methods here, so
  // ConvolveReal receives whatever number was given.
  return ConvolveReal(x, nx, h, nh, ConvolutionMethod{method}, y);
}

QvmStatus QVM_CALL QvmFunc391(const Complex* x, int32_t nx, const Complex* h, int32_t nh,
                              int32_t method, Complex* y) {
  platform::FloatingPointDefaults fp;
  // ConvolveComplex takes y before the method, the reverse of ConvolveReal.
  return ConvolveComplex(x, nx, h, nh, y, ConvolutionMethod{method});
}
