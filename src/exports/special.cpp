// The exports declared in <quolsar/special.h>.
#include <quolsar/special.h>

#include <algorithm>

#include "foundation/status.h"
#include "foundation/work_memory.h"
#include "platform/floating_point.h"
#include "special/airy.h"
#include "special/anova.h"
#include "special/bessel_integer.h"
#include "special/bessel_real.h"
#include "special/confluent_hypergeometric.h"
#include "special/contingency.h"
#include "special/distributions.h"
#include "special/elliptic.h"
#include "special/error_function.h"
#include "special/gamma.h"
#include "special/gauss_hypergeometric.h"
#include "special/incomplete_beta.h"
#include "special/incomplete_gamma.h"
#include "special/integrals.h"
#include "special/kelvin.h"
#include "special/parabolic_cylinder.h"
#include "special/sample_statistics.h"
#include "special/struve.h"
#include "special/tricomi.h"
#include "special/zeta.h"

using namespace quolsar;

// --- Gamma and beta functions

double QVM_CALL QvmFunc309(double a, const double* x) {
  // This must be a named local declared before the computation. Its lifetime then covers
  // evaluation of the whole return expression, and its destructor runs after the result is formed.
  // An unnamed temporary would be destroyed at the end of its own statement, before any maths ran.
  platform::FloatingPointDefaults fp;
  // The pointer itself selects the function, not the value behind it. Null goes to the
  // one-argument Gamma(a), while a pointer to 0.0 still goes to IncompleteGammaP(a, 0.0).
  return x ? IncompleteGammaP(a, *x) : Gamma(a);
}

double QVM_CALL QvmFunc310(double a, double x) {
  platform::FloatingPointDefaults fp;
  return IncompleteGammaQ(a, x);
}

double QVM_CALL QvmFunc312(double x) {
  platform::FloatingPointDefaults fp;
  return LogGamma(x);
}

double QVM_CALL QvmFunc314(double x) {
  platform::FloatingPointDefaults fp;
  return GammaStirling(x);
}

double QVM_CALL QvmFunc313(double x) {
  platform::FloatingPointDefaults fp;
  return Digamma(x);
}

double QVM_CALL QvmFunc308(int32_t n) {
  platform::FloatingPointDefaults fp;
  // n is passed on unchecked, so a negative or very large n reaches Factorial as it stands. With
  // no status result here, the caller sees just the returned double.
  return Factorial(n);
}

double QVM_CALL QvmFunc311(int32_t n) {
  platform::FloatingPointDefaults fp;
  return LogFactorial(n);
}

double QVM_CALL QvmFunc307(double a, double b, const double* x) {
  platform::FloatingPointDefaults fp;
  // Null x selects the two-argument Beta. A non-null x is dereferenced once and becomes the last
  // argument, so a pointer to zero is still the three-argument case.
  return x ? IncompleteBeta(a, b, *x) : Beta(a, b);
}

// --- Error function and probability distributions

QvmStatus QVM_CALL QvmFunc70(double x, double* result) {
  platform::FloatingPointDefaults fp;
  *result = Erf(x);
  // Erf hands back a plain double, so there is no failure to forward and the status is constant.
  // The store above is unconditional, which makes a valid result pointer a precondition.
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc71(double x, double* result) {
  platform::FloatingPointDefaults fp;
  *result = Erfc(x);
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc134(double x, double* p) {
  platform::FloatingPointDefaults fp;
  // Unlike the two error function exports, the status here comes from the callee, which also
  // receives the output pointer directly. The wrapper neither tests nor presets *p.
  return NormalCdf(x, p);
}

QvmStatus QVM_CALL QvmFunc106(double p, double* x) {
  platform::FloatingPointDefaults fp;
  return InverseNormalCdf(p, x);
}

QvmStatus QVM_CALL QvmFunc181(double t, int32_t df, double* p) {
  platform::FloatingPointDefaults fp;
  return StudentTCdf(t, df, p);
}

QvmStatus QVM_CALL QvmFunc107(double p, int32_t df, double* t) {
  platform::FloatingPointDefaults fp;
  return InverseStudentTCdf(p, df, t);
}

QvmStatus QVM_CALL QvmFunc83(double x, int32_t df1, int32_t df2, double* p) {
  platform::FloatingPointDefaults fp;
  return FCdf(x, df1, df2, p);
}

QvmStatus QVM_CALL QvmFunc104(double p, int32_t df1, int32_t df2, double* x) {
  platform::FloatingPointDefaults fp;
  // The two int32_t arguments df1 and df2 share a type, so swapping them would compile without
  // complaint. Keep them in the same order here and in the FCdf call.
  return InverseFCdf(p, df1, df2, x);
}

QvmStatus QVM_CALL QvmFunc190(double x, int32_t df, double* p) {
  platform::FloatingPointDefaults fp;
  return ChiSquareCdf(x, df, p);
}

QvmStatus QVM_CALL QvmFunc108(double p, int32_t df, double* x) {
  platform::FloatingPointDefaults fp;
  return InverseChiSquareCdf(p, df, x);
}

// --- Analysis of variance

QvmStatus QVM_CALL QvmFunc6(const double* y, const int32_t* level, int32_t count,
                            int32_t levelCount, double* ssBetween, double* msBetween, double* f,
                            double* p, double* ssWithin, double* msWithin, double* ssTotal) {
  platform::FloatingPointDefaults fp;
  // The outputs are not grouped by source of variation: f and p sit between the "between" pair and
  // the "within" pair. All seven are double*, so the compiler cannot catch a reordering.
  return OneWayAnova(y, level, count, levelCount, ssBetween, msBetween, f, p, ssWithin, msWithin,
                     ssTotal);
}

QvmStatus QVM_CALL QvmFunc7(const double* y, const int32_t* levelA, const int32_t* levelB,
                            int32_t count, int32_t perCell, int32_t a, int32_t b, double* table,
                            double* pA, double* pB, double* pAB) {
  platform::FloatingPointDefaults fp;
  return TwoWayAnova(y, levelA, levelB, count, perCell, a, b, table, pA, pB, pAB);
}

QvmStatus QVM_CALL QvmFunc8(const double* y, const int32_t* levelA, const int32_t* levelB,
                            const int32_t* levelC, int32_t count, int32_t perCell, int32_t a,
                            int32_t b, int32_t c, double* table, double* pA, double* pB, double* pC,
                            double* pAB, double* pAC, double* pBC, double* pABC) {
  platform::FloatingPointDefaults fp;
  // The p-value pointers go main effects first (A, B, C), then pairs (AB, AC, BC), then ABC. They
  // share one type, so this order has to match the callee's by hand.
  return ThreeWayAnova(y, levelA, levelB, levelC, count, perCell, a, b, c, table, pA, pB, pC, pAB,
                       pAC, pBC, pABC);
}

// --- Median, modes, complex RMS and contingency test

QvmStatus QVM_CALL QvmFunc123(const double* x, int32_t n, double* median) {
  platform::FloatingPointDefaults fp;
  return Median(x, n, median);
}

QvmStatus QVM_CALL QvmFunc340(const double* x, int32_t n, int32_t intervals, double* modes,
                              int32_t* count) {
  platform::FloatingPointDefaults fp;
  // *count is both input and output: on entry it holds the room in modes, on return the number
  // found. It has to be saved here because FindModes overwrites it below.
  const int32_t capacity = *count;
  // The capacity test applies only when n is at least 1. With a smaller n the call goes on to
  // FindModes, whose status then decides the result, whatever the capacity.
  if (n >= 1 && !FitsInBlock<double>(capacity)) {
    *count = 0;
    // This exit comes before any search, so modes is left untouched and the count has already been
    // set to zero.
    return status::OutOfMemory;
  }
  double* found;
  // found has no value until FindModes succeeds. An error returns from here, so the copy and the
  // release below can rely on both found and *count being set.
  RETURN_IF_ERROR(FindModes(x, n, intervals, &found, count));
  // Copies the smaller of the capacity and the number found, and treats a negative capacity as
  // zero. With room for 3 and 5 modes found, 3 are copied but *count stays 5, which tells the
  // caller that the list was cut short. std::clamp needs *count to be at least 0 here.
  std::copy_n(found, std::clamp(capacity, 0, *count), modes);
  // The work block is released after the copy, since found points into it. The release status
  // becomes the result, so an error can be returned even though modes is already filled.
  return FreeWork(found);
}

QvmStatus QVM_CALL QvmFunc369(const Complex* z, int32_t n, double* rms) {
  platform::FloatingPointDefaults fp;
  return ComplexRms(z, n, rms);
}

QvmStatus QVM_CALL QvmFunc31(int32_t rows, int32_t cols, const int32_t* counts, double* chi2,
                             double* p) {
  platform::FloatingPointDefaults fp;
  return ContingencyChiSquare(rows, cols, counts, chi2, p);
}

// --- Elliptic integrals and Jacobi elliptic functions

double QVM_CALL QvmFunc318(double m, const double* phi) {
  platform::FloatingPointDefaults fp;
  // The exported order is m then phi, but the incomplete form takes phi first. Null phi selects
  // the complete integral; a pointer to 0.0 does not.
  return phi ? IncompleteEllipticF(*phi, m) : EllipticK(m);
}

double QVM_CALL QvmFunc319(double m, const double* phi) {
  platform::FloatingPointDefaults fp;
  return phi ? IncompleteEllipticE(*phi, m) : EllipticE(m);
}

void QVM_CALL QvmFunc332(double u, double m, double* cn, double* sn, double* dn, double* phi) {
  platform::FloatingPointDefaults fp;
  // The amplitude comes back as the return value, while cn, sn and dn are written through pointers
  // forwarded without a null check. The pointer order is cn before sn.
  const double amplitude = JacobiElliptic(u, m, cn, sn, dn);
  // phi is the one optional output: passing null just drops the amplitude.
  if (phi) *phi = amplitude;
}

// --- Gauss hypergeometric function

double QVM_CALL QvmFunc315(double x, double a, double b, double c) {
  platform::FloatingPointDefaults fp;
  // The argument x moves from first to last. A call with (0.5, 1, 2, 3) becomes Hyp2F1(1, 2, 3,
  // 0.5). Every parameter is a double, so a mistake in this order would still compile.
  return Hyp2F1(a, b, c, x);
}

double QVM_CALL QvmFunc386(double x, double a, double b, double c) {
  platform::FloatingPointDefaults fp;
  // Takes the same arguments in the same rearranged order as QvmFunc315 but uses a separate
  // routine, so a change to Hyp2F1 alone need not show up here.
  return Hyp2F1WidePfaff(a, b, c, x);
}

// --- Confluent hypergeometric and parabolic cylinder functions

double QVM_CALL QvmFunc316(double x, double a, double b) {
  platform::FloatingPointDefaults fp;
  // As with the Gauss function, x moves to the end: (0.5, 1, 2) becomes Hyp1F1(1, 2, 0.5).
  return Hyp1F1(a, b, x);
}

double QVM_CALL QvmFunc317(double x, double a, double b) {
  platform::FloatingPointDefaults fp;
  return TricomiU(a, b, x);
}

double QVM_CALL QvmFunc327(double x, double v) {
  platform::FloatingPointDefaults fp;
  return ParabolicCylinderD(v, x);
}

// --- Bessel, Airy, Kelvin and Struve functions

double QVM_CALL QvmFunc302(double v, double x) {
  platform::FloatingPointDefaults fp;
  // The order v comes first in this export and in the callee, so nothing is swapped. QvmFunc327
  // and QvmFunc328 take x first instead.
  return BesselJ(v, x);
}

double QVM_CALL QvmFunc301(double v, double x) {
  platform::FloatingPointDefaults fp;
  return BesselY(v, x);
}

double QVM_CALL QvmFunc305(double v, double x) {
  platform::FloatingPointDefaults fp;
  return BesselI(v, x);
}

double QVM_CALL QvmFunc306(int32_t n, double x) {
  platform::FloatingPointDefaults fp;
  // The order is an int32_t here, while QvmFunc305 accepts a double. A C or C++ caller passing 1.5
  // would have it converted to 1 before the call.
  return BesselKn(n, x);
}

double QVM_CALL QvmFunc303(int32_t n, double x) {
  platform::FloatingPointDefaults fp;
  return SphericalBesselJ(n, x);
}

double QVM_CALL QvmFunc304(int32_t n, double x) {
  platform::FloatingPointDefaults fp;
  return SphericalBesselY(n, x);
}

void QVM_CALL QvmFunc330(double x, double* ai, double* bi) {
  platform::FloatingPointDefaults fp;
  // The last two pointers are null because this export has no parameters through which to return
  // those further outputs.
  Airy(x, ai, bi, nullptr, nullptr);
}

void QVM_CALL QvmFunc333(double x, int32_t n, Complex* out) {
  platform::FloatingPointDefaults fp;
  *out = KelvinBerBei(n, x);
}

void QVM_CALL QvmFunc334(double x, int32_t n, Complex* out) {
  // The callee returns one Complex, so both of its parts are stored together through out, which
  // must be valid. x and n swap places in the call.
  platform::FloatingPointDefaults fp;
  *out = KelvinKerKei(n, x);
}

double QVM_CALL QvmFunc328(double x, double v) {
  platform::FloatingPointDefaults fp;
  return StruveH(v, x);
}

// --- Exponential and trigonometric integrals, Dawson, Fresnel, Spence and zeta functions

double QVM_CALL QvmFunc321(double x, int32_t n) {
  platform::FloatingPointDefaults fp;
  // The swap of x and n matters even though the types differ, because C++ converts between them
  // implicitly. With x = 2.5 and n = 1, passing them unswapped would give order 2 and argument
  // 1.0.
  return ExponentialIntegralEn(n, x);
}

double QVM_CALL QvmFunc323(double x) {
  platform::FloatingPointDefaults fp;
  return SineIntegral(x);
}

double QVM_CALL QvmFunc322(double x) {
  platform::FloatingPointDefaults fp;
  return CosineIntegral(x);
}

double QVM_CALL QvmFunc325(double x) {
  platform::FloatingPointDefaults fp;
  return HyperbolicSineIntegral(x);
}

double QVM_CALL QvmFunc324(double x) {
  platform::FloatingPointDefaults fp;
  return HyperbolicCosineIntegral(x);
}

double QVM_CALL QvmFunc320(double x) {
  platform::FloatingPointDefaults fp;
  return Dawson(x);
}

void QVM_CALL QvmFunc331(double x, double* s, double* c) {
  platform::FloatingPointDefaults fp;
  // Both results leave through pointers, s before c, and the function returns void, so no status
  // reaches the caller.
  Fresnel(x, s, c);
}

double QVM_CALL QvmFunc326(double x) {
  platform::FloatingPointDefaults fp;
  return Spence(x);
}

double QVM_CALL QvmFunc329(double x) {
  platform::FloatingPointDefaults fp;
  return RiemannZeta(x);
}
