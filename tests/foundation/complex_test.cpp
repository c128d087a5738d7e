// Complex scalars and split complex arrays.
#include <quolsar/quolsar.h>

#include "support/arrays.h"

namespace quolsar {
namespace {

// The result of an export that ends in two output pointers.
template <class Function, class... Arguments>
Complexes Of(Function function, Arguments... arguments) {
  // The markers show up in a comparison if the function reports success without writing both
  // parts.
  Complex z{kUntouched, kUntouched};
  EXPECT_EQ(function(arguments..., &z.re, &z.im), 0);
  return {z};
}

// From mpmath; the power is -0.75.
const struct {
  // The fields after the tolerance are the expected results for x. Extreme magnitudes get a wider
  // tolerance: a power formed as exp(-0.75 log x) has an exponent near -532 in the last row, where
  // doubles lie 1.1e-13 apart, and that rounding becomes relative error.
  Complex x;
  double tolerance;
  Complex reciprocal, root, log, log10, power;
} kReferences[] = {
    {{0.3, -1.7},
     4e-15,
     {0.10067114093959732, 0.5704697986577182},
     {1.0065454908157918, -0.8444725129224772},
     {0.5459616502586565, -1.396124127786657},
     {0.2371081320381276, -0.6063290047497355},
     {0.33206069248333153, 0.5750072736018896}},
    {{-12.5, 0.25},
     4e-15,
     {-0.07996801279488205, -0.001599360255897641},
     {0.03535357160166073, 3.5357106605355866},
     {2.525928604318919, 3.1215953196166426},
     {1.0969968545372888, 1.3556916220445256},
     {-0.1047430294144136, -0.10793298354520443}},
    {{3e+200, 4e+200},
     2e-13,
     {1.2e-201, -1.6e-201},
     {2e+100, 1e+100},
     {462.12645651124325, 0.9272952180016122},
     {200.69897000433602, 0.40271919627337316},
     {2.2961132278264457e-151, -1.916281804693553e-151}},
    {{-2e-200, 1e-200},
     2e-13,
     {-4e+199, -2e+199},
     {3.435607497225125e-101, 1.455346690225355e-100},
     {-459.7122996425921, 2.677945044588987},
     {-199.65051499783198, 1.1630167557051547},
     {-2.317774533630146e+149, -4.953271326676944e+149}},
    {{1.5e+308, 1.5e+308},
     2e-13,
     {3.33333333333333e-309, -3.33333333333333e-309},
     {1.345607733249115e+154, 5.5736897274590134e+153},
     {709.9482473405542, 0.7853981633974483},
     {308.32660625688766, 0.34109408846046035},
     {4.730332720113496e-232, -3.1607072738305282e-232}},
};

TEST(ComplexScalars, MatchHighPrecisionOverTheWholeRange) {
  for (const auto& [x, tolerance, reciprocal, root, log, log10, power] : kReferences) {
    SCOPED_TRACE(x.re);
    // Squaring the parts directly would fail in the later rows: 3e200 squared overflows and 1e-200
    // squared underflows to 0.
    EXPECT_TRUE(Near(Of(QvmFunc49, x.re, x.im), {reciprocal}, tolerance));
    EXPECT_TRUE(Near(Of(QvmFunc50, x.re, x.im), {root}, tolerance));
    EXPECT_TRUE(Near(Of(QvmFunc44, x.re, x.im), {log}, tolerance));
    EXPECT_TRUE(Near(Of(QvmFunc45, x.re, x.im), {log10}, tolerance));
    EXPECT_TRUE(Near(Of(QvmFunc48, x.re, x.im, -0.75), {power}, tolerance));

    // Halving keeps the angle, so the imaginary part of the logarithm still serves as the
    // reference for it. The modulus is checked by the way back from polar form.
    const Complex half = x / 2;  // the magnitude of the last row itself overflows
    const Complex polar = Of(QvmFunc172, half.re, half.im)[0];
    EXPECT_TRUE(Near(polar.im, log.im, tolerance));
    EXPECT_TRUE(Near(Of(QvmFunc174, polar.re, polar.im), {half}, tolerance));
  }
}

// The 32-bit Windows runtime is not good at these; the DLL reduces such angles itself.
TEST(ComplexScalars, AnglesNearAnAxisOrOfAnySizeKeepTheirDigits) {
  // The first angle is the double nearest to pi/2, not pi/2 itself, so its cosine is 6.1e-17 and
  // not 0. At 1e22 neighbouring doubles are 2097152 apart, so the reduction needs many more digits
  // of pi than a double holds.
  const std::pair<double, Complex> fromMpmath[] = {
      {1.5707963267948966, {6.123233995736766e-17, 1.0}},
      {-3.141592653589793, {-1.0, -1.2246467991473532e-16}},
      {4.71238898038469, {-1.8369701987210297e-16, -1.0}},
      {100000.0, {-0.9993608074382124, 0.03574879797201651}},
      {-123456789012.0, {-0.9966713623578497, 0.08152420165661159}},
      {1e+22, {0.523214785395139, -0.8522008497671888}},
      {1.7976931348623157e+308, {-0.9999876894265599, 0.004961954789184062}},
  };
  for (const auto& [angle, expected] : fromMpmath) {
    const Complex z = Of(QvmFunc174, 1, angle)[0];
    // The parts are compared one by one, because beside a modulus of 1 an error of 4e-16 looks
    // small but exceeds the whole of a part such as 6.1e-17.
    EXPECT_TRUE(Near(z.re, expected.re, 4e-16)) << angle;
    EXPECT_TRUE(Near(z.im, expected.im, 4e-16)) << angle;
  }
}

TEST(ComplexScalars, SimpleCasesAreExact) {
  EXPECT_TRUE(Identical(Of(QvmFunc38, 1, 2, 3, 5), Complexes{{4, 7}}));
  EXPECT_TRUE(Identical(Of(QvmFunc51, 1, 2, 3, 5), Complexes{{-2, -3}}));
  EXPECT_TRUE(Identical(Of(QvmFunc46, 1, 2, 3, 4), Complexes{{-5, 10}}));
  // The two divisors, 3 + 4i and 4 + 3i, differ in which part is larger, so a division that scales
  // by the larger part goes both ways.
  EXPECT_TRUE(Identical(Of(QvmFunc40, -5, 10, 3, 4), Complexes{{1, 2}}));
  EXPECT_TRUE(Identical(Of(QvmFunc40, -2, 11, 4, 3), Complexes{{1, 2}}));
  // The sign of zero counts: the conjugate of 2 + 0i has the imaginary part -0.0.
  EXPECT_TRUE(Identical(Of(QvmFunc49, 2, 0), Complexes{{0.5, -0.0}}));
  EXPECT_TRUE(Identical(Of(QvmFunc50, 3, 4), Complexes{{2, 1}}));
  // exp(1000) overflows to infinity, and infinity times sin(-0.0) would be NaN, so a zero
  // imaginary part needs its own treatment.
  EXPECT_TRUE(Identical(Of(QvmFunc42, 1000, -0.0), Complexes{{kInfinity, 0}}));
  EXPECT_TRUE(Near(Of(QvmFunc42, std::log(2), kPi / 3), Complexes{{1, std::sqrt(3)}}, 4e-15));
}

// Results that hosts have stored: the root through the polar form, and log10(e) to 15 decimals.
TEST(ComplexScalars, KeepTheirLongStandingRoundings) {
  const Complex root = Of(QvmFunc50, -4, 0)[0];
  // Half the angle of -4 is pi/2 as a double, whose cosine is about 6e-17, so the real part is a
  // tiny number and not 0.
  EXPECT_TRUE(Near(root.re, 2 * std::cos(kHalfPi), 4e-16));
  EXPECT_EQ(root.im, 2);

  const Complex log10 = Of(QvmFunc45, 0, 10)[0];
  EXPECT_TRUE(Near(log10.re, 1, 4e-16));
  // With log10(e) cut to 0.434294481903252 the product with pi/2 ends in 209, a little above the
  // exact value. A more precise constant would change this result and fail here.
  EXPECT_EQ(log10.im, 0.6821881769209209) << "not pi/2 times the exact log10(e)";
}

TEST(ComplexScalars, ZeroIsRefusedWhereItHasNoAnswer) {
  Complex z{kUntouched, kUntouched};
  // The imaginary part is -0.0, which has to count as zero too.
  for (const auto function : {QvmFunc49, QvmFunc44, QvmFunc45}) {
    EXPECT_EQ(function(0, -0.0, &z.re, &z.im), -20060);
  }
  for (const double power : {0, -1}) EXPECT_EQ(QvmFunc48(0, 0, power, &z.re, &z.im), -20060);
  // None of the five refused calls above may have written to its outputs.
  EXPECT_EQ(z, (Complex{kUntouched, kUntouched}));

  EXPECT_TRUE(Identical(Of(QvmFunc48, 0, 0, 2), Complexes{{0, 0}}));
  // A NaN power is neither refused nor treated as positive: the call succeeds and returns NaN.
  EXPECT_TRUE(Identical(Of(QvmFunc48, 0, 0, kNan), Complexes{{kNan, kNan}}));
  // Division by zero succeeds with NaN in both parts, unlike the reciprocal, which refuses zero.
  EXPECT_TRUE(Identical(Of(QvmFunc40, 1, 2, 0, 0), Complexes{{kNan, kNan}}));
  EXPECT_TRUE(Identical(Of(QvmFunc50, -0.0, 0), Complexes{{0, 0}}));
  // atan2(0, -0.0) is pi, so the angle of this zero comes out as 0 only if zero is handled apart.
  EXPECT_TRUE(Identical(Of(QvmFunc172, -0.0, 0), Complexes{{0, 0}}));
}

// An odd length leaves a remainder for code that takes elements in pairs or larger groups.
constexpr int32_t kLength = 11;

TEST(ComplexArrays, ArithmeticOverItsInputsEqualsTheScalars) {
  const std::pair<decltype(&QvmFunc39), decltype(&QvmFunc38)> twins[] = {{QvmFunc39, QvmFunc38},
                                                                         {QvmFunc52, QvmFunc51},
                                                                         {QvmFunc47, QvmFunc46},
                                                                         {QvmFunc41, QvmFunc40}};
  const Reals xr = RandomReals(kLength, 1), xi = RandomReals(kLength, 2);
  const Reals yr = RandomReals(kLength, 3), yi = RandomReals(kLength, 4);

  for (const auto& [onArrays, onScalars] : twins) {
    // The real output lies over the real part of x and the imaginary output over the imaginary
    // part of y. An element therefore has to be read in full before either part is written, or a
    // product would use its own result as input.
    Reals zr = xr, zi = yi;
    // A count of 0 is refused, and as the outputs are also inputs, the checks below prove that
    // nothing was written.
    EXPECT_EQ(onArrays(zr.data(), xi.data(), yr.data(), zi.data(), 0, zr.data(), zi.data()),
              -20003);
    EXPECT_TRUE(Identical(zr, xr));
    EXPECT_TRUE(Identical(zi, yi));
    ASSERT_EQ(onArrays(zr.data(), xi.data(), yr.data(), zi.data(), kLength, zr.data(), zi.data()),
              0);
    for (int i = 0; i < kLength; ++i) {
      // The scalar calls take the untouched originals, since zr and zi have been overwritten by
      // now.
      EXPECT_TRUE(Identical(Complexes{{zr[i], zi[i]}}, Of(onScalars, xr[i], xi[i], yr[i], yi[i])));
    }
  }
}

TEST(ComplexArrays, EachNullOutputMeansItsOwnInputAndAnErrorWritesNone) {
  Reals re = {1, 0}, im = {2, -1}, other(2);
  // The elements are multiplied by 3 + 4i and then 8 - 6i is added: (1 + 2i)(3 + 4i) = -5 + 10i,
  // which becomes 3 + 4i.
  ASSERT_EQ(QvmFunc43(re.data(), im.data(), 2, 3, 4, 8, -6, nullptr, nullptr), 0);
  EXPECT_TRUE(Identical(re, {3, 12}));
  EXPECT_TRUE(Identical(im, {4, -9}));

  // The null first output sends the moduli into re, while the angles go to other and im stays as
  // it was.
  ASSERT_EQ(QvmFunc173(re.data(), im.data(), 2, nullptr, other.data()), 0);
  EXPECT_TRUE(Identical(re, {5, 15}));
  EXPECT_TRUE(Identical(im, {4, -9}));

  // re holds moduli and other holds angles. The real parts go to im, and the null second output
  // puts the imaginary parts over the angles.
  ASSERT_EQ(QvmFunc232(re.data(), other.data(), 2, im.data(), nullptr), 0);
  EXPECT_TRUE(Near(im, {3, 12}, 1e-15));
  EXPECT_TRUE(Near(other, {4, -9}, 1e-15));

  // These copies are taken after the successful calls, so that the refused ones can be compared
  // with the state just before them.
  const Reals reBefore = re, imBefore = im, otherBefore = other;
  for (const auto function : {QvmFunc173, QvmFunc232}) {
    EXPECT_EQ(function(re.data(), im.data(), 0, nullptr, other.data()), -20003);
  }
  EXPECT_EQ(QvmFunc43(re.data(), im.data(), -1, 3, 4, 8, -6, nullptr, nullptr), -20003);
  EXPECT_TRUE(Identical(re, reBefore));
  EXPECT_TRUE(Identical(im, imBefore));
  EXPECT_TRUE(Identical(other, otherBefore));
}

}  // namespace
}  // namespace quolsar
