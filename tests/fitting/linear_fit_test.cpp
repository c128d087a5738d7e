// General linear and polynomial fits.
#include <quolsar/quolsar.h>

#include <limits>

#include "fitting/exact_least_squares.h"
#include "fitting/polynomial_fit.h"
#include "fitting/residuals.h"
#include "fitting/robust_linear_model.h"

namespace quolsar {
namespace {

// Builds the design row by row, n rows of k powers from x^0 up: for x = 3 and k = 3 the row is 1,
// 3, 9.
Reals Vandermonde(const Reals& x, int k) {
  Reals h;
  for (const double value : x) {
    double power = 1;
    for (int p = 0; p < k; ++p, power *= value) h.push_back(power);
  }
  return h;
}

// The row count follows from the size of h, so coef must not be empty. The noise term is the
// initial value of the inner product; with noise 0, y is the plain product of h and coef.
Reals Combine(const Reals& h, const Reals& coef, double noise = 0) {
  const int k = Count(coef);
  Reals y = RandomReals(Count(h) / k, 7);
  for (int i = 0; i < Count(y); ++i) {
    y[i] = std::inner_product(coef.begin(), coef.end(), &h[i * k], noise * y[i]);
  }
  return y;
}

// Within 1e-13 of the value, or of its rounding where that is subnormal.
void ExpectRoundedTo(double actual, long double exact) {
  // The conversion may overflow to infinity or sink to a subnormal or zero, and these are then the
  // expected results.
  const double rounded = static_cast<double>(exact);
  if (std::isnormal(rounded) || std::isinf(rounded)) {
    EXPECT_TRUE(Near(actual, rounded, 1e-13));
  } else {
    // Subnormals have too few digits for a relative tolerance of 1e-13, so one smallest subnormal
    // of slack is added; an expected 0 admits that much too.
    EXPECT_NEAR(actual, rounded, 1e-13 * rounded + std::numeric_limits<double>::denorm_min());
  }
}

TEST(LinearFit, EverySolverMatchesTheExactSolutionAndDeviations) {
  constexpr int n = 40;
  const Reals wellPosed = RandomReals(n * 3);
  // In collinear the third column is the second plus 1e-5 of its old self, so the two are nearly
  // dependent. In unlike only the sizes differ, by 18 orders of magnitude, and the coefficients
  // 1e9 and 3e-9 bring the terms back to ordinary size.
  Reals collinear = wellPosed, unlike = wellPosed;
  for (int i = 0; i < n; ++i) {
    collinear[3 * i + 2] = collinear[3 * i + 1] + 1e-5 * collinear[3 * i + 2];
    unlike[3 * i] *= 1e-9;
    unlike[3 * i + 2] *= 1e9;
  }
  // Algorithms are listed per design, since near dependence costs some of them more digits than
  // others: on collinear, 4 and 5 are held to 1e-4 where 0, 1 and 6 are held to 1e-9.
  const struct {
    Reals h, coef;
    double noise;
    std::vector<int32_t> algorithms;
    double tolerance, deviationTolerance;
  } cases[] = {
      {wellPosed, {1, -2, 3}, 0.1, {0, 1, 2, 3, 4, 5, 6}, 1e-13, 1e-13},
      {collinear, {1, -2, 3}, 1e-5, {0, 1, 6}, 1e-9, 1e-9},
      {collinear, {1, -2, 3}, 1e-5, {4, 5}, 1e-4, 1e-4},
      {unlike, {1e9, -2, 3e-9}, 0.1, {0, 1, 4, 5}, 1e-12, 1e-12},
      {Vandermonde(Ramp(n, 1, 0.05), 11), Reals(11, 1), 0.1, {0, 1}, 1e-6, 1e-5},
  };
  Reals sigma = Ramp(n, 0.5, 0.02), w;
  // A sigma of 0 stands for weight 1, not for an infinite weight; the reference weights below
  // follow the same rule. Otherwise the weight is 1 / sigma^2, so 0.5 gives 4.
  sigma[3] = 0;
  for (const double s : sigma) w.push_back(s == 0 ? 1 : 1 / (s * s));

  for (const auto& [h, truth, noise, algorithms, tolerance, deviationTolerance] : cases) {
    const int k = Count(truth);
    const Reals y = Combine(h, truth, noise);
    const ExactLeastSquares exact(h, y, w);
    for (const int32_t algorithm : algorithms) {
      SCOPED_TRACE(testing::Message() << "algorithm " << algorithm << " to " << tolerance);
      Reals coef(k), covariance(k * k), bestFit(n);
      double mse, sum = 0;
      ASSERT_EQ(QvmFunc86(h.data(), n, k, y.data(), sigma.data(), algorithm, bestFit.data(),
                          coef.data(), covariance.data(), &mse),
                0);
      EXPECT_TRUE(EachNear(coef, exact.Coefficients(), tolerance));
      for (int j = 0; j < k; ++j) {
        // Entry j * k + j is the diagonal of the row-major covariance, the square of the
        // coefficient's standard deviation.
        EXPECT_TRUE(Near(std::sqrt(covariance[j * k + j]), exact.Deviation(j), deviationTolerance));
      }
      // The sum of all entries is the variance of the sum of the coefficients, which brings in the
      // off-diagonal entries that the loop above does not check.
      if (h == wellPosed) {
        EXPECT_TRUE(Near(std::accumulate(covariance.begin(), covariance.end(), 0.0),
                         exact.Variance({1, 1, 1}), 1e-12));
      }
      // Compared with the product of h and the returned coefficients, not the exact ones, so an
      // error in coef cannot hide one in bestFit.
      EXPECT_TRUE(Near(bestFit, Combine(h, coef), 1e-13));
      for (int i = 0; i < n; ++i) sum += w[i] * std::pow(y[i] - bestFit[i], 2);
      // The mse is the weighted sum of squares over n, without deducting the k coefficients.
      EXPECT_TRUE(Near(mse, sum / n, 1e-13));
    }
  }
}

// The Pontius load-cell calibration of the NIST reference data sets: a quadratic in loads of 1.5e5
// to 3e6, whose powers span twelve orders of magnitude.
TEST(LinearFit, TheNormalEquationsMeetTheCertifiedPontiusQuadratic) {
  const Reals deflection = {.11019,  .21956,  .32949,  .43899,  .54803,  .65694,  .76562,  .87487,
                            .98292,  1.09146, 1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947,
                            1.84646, 1.95392, 2.06128, 2.16844, .11052,  .22018,  .32939,  .43886,
                            .54798,  .65739,  .76596,  .87474,  .98300,  1.09150, 1.20004, 1.30818,
                            1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829};
  const Reals certified = {6.73565789473684e-4, 7.32059160401003e-7, -3.16081871345029e-15};
  Reals load;
  // The same twenty loads, 150000 to 3000000, are applied twice, in step with the two runs of
  // deflections.
  for (int i = 0; i < 40; ++i) load.push_back(150000.0 * (i % 20 + 1));
  const Reals h = Vandermonde(load, 3);

  for (const int32_t algorithm : {QvmFitByNormalLu, QvmFitByNormalCholesky}) {
    Reals coef(3);
    ASSERT_EQ(QvmFunc239(h.data(), 40, 3, deflection.data(), coef.data(), algorithm), 0);
    EXPECT_TRUE(EachNear(coef, certified, 1e-8)) << algorithm;
  }
  // The same quadratic by the other route: here the export gets the raw loads and forms the powers
  // itself, with order 2 meaning three coefficients.
  for (const int32_t algorithm : {QvmPolynomialByNormalLu, QvmPolynomialByNormalCholesky}) {
    Reals coef(3);
    ASSERT_EQ(QvmFunc298(load.data(), deflection.data(), 40, 2, nullptr, nullptr, 0, algorithm,
                         nullptr, coef.data(), nullptr),
              0);
    EXPECT_TRUE(EachNear(coef, certified, 1e-8)) << algorithm;
  }
}

// Column j times f[j] has the coefficient c[j] / f[j]: the scales must cost no digits.
TEST(LinearFit, TheNormalEquationsDoNotFeelTheSizesOfTheColumns) {
  constexpr int n = 30;
  const Reals sigma = Ramp(n, 0.5, 0.05);
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // k runs through 2 to 5. Seed 1 gives 2 + 1 = 3, which has to match the three fixed factors
    // below.
    const int k = 2 + static_cast<int>(seed % 4);
    Reals factors = seed == 1 ? Reals{1e-9, 1, 1e6} : RandomReals(k, seed + 100);
    // Spreads the factors evenly in the exponent: f = 0 becomes 10^-0.5 and f = 1 becomes 10^8.
    for (double& f : factors) f = seed == 1 ? f : std::pow(10.0, -0.5 + 8.5 * f);
    const Reals h = RandomReals(n * k, seed), y = RandomReals(n, seed + 200);
    Reals scaled = h;
    for (int i = 0; i < n * k; ++i) scaled[i] *= factors[i % k];

    for (const int32_t algorithm : {QvmFitByNormalLu, QvmFitByNormalCholesky}) {
      // The cast gives both list elements the type const double*; a bare nullptr would keep the
      // list's type from being deduced.
      for (const double* s : {static_cast<const double*>(nullptr), sigma.data()}) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", algorithm " << algorithm << (s ? ", weighted" : ""));
        Reals coef(k), scaledCoef(k);
        ASSERT_EQ(QvmFunc86(h.data(), n, k, y.data(), s, algorithm, nullptr, coef.data(), nullptr,
                            nullptr),
                  0);
        ASSERT_EQ(QvmFunc86(scaled.data(), n, k, y.data(), s, algorithm, nullptr, scaledCoef.data(),
                            nullptr, nullptr),
                  0);
        // Undoes the scaling, so that both solutions are compared in the units of the unscaled
        // columns.
        for (int j = 0; j < k; ++j) scaledCoef[j] *= factors[j];
        EXPECT_TRUE(EachNear(scaledCoef, coef, 1e-8));
      }
    }
  }
}

// The same beyond 1e±154, where the squares of a column leave the range of double. Truncation
// would drop a column that is alone in being small or large.
TEST(LinearFit, EverySolverTakesColumnsWhoseSquaresLeaveTheRange) {
  constexpr int n = 25, k = 4;
  const Reals h = RandomReals(n * k, 3), y = RandomReals(n, 4), sigma = Ramp(n, 0.5, 0.05);
  Reals w;
  for (const double s : sigma) w.push_back(1 / (s * s));
  for (const double* s : {static_cast<const double*>(nullptr), sigma.data()}) {
    const ExactLeastSquares exact(h, y, s ? w : Reals{});
    for (const double factor :
         {1e-300, 1e-200, 1e-170, 1e-160, 1e-154, 1e154, 1e160, 1e200, 1e300}) {
      // 1 scales column 1 only, -1 scales all of them. The last algorithm, the truncated one, runs
      // only in the second case, where the columns keep their relative sizes.
      for (const int alone : {1, -1}) {
        const auto scaledAt = [&](int j) { return alone < 0 || j == alone; };
        Reals scaled = h;
        for (int i = 0; i < n * k; ++i) scaled[i] *= scaledAt(i % k) ? factor : 1;
        for (int32_t algorithm = 0; algorithm <= (alone < 0 ? 6 : 5); ++algorithm) {
          SCOPED_TRACE(testing::Message()
                       << "factor " << factor << (alone < 0 ? " on all" : "") << ", algorithm "
                       << algorithm << (s ? ", weighted" : ""));
          Reals coef(k), covariance(k * k);
          ASSERT_EQ(QvmFunc86(scaled.data(), n, k, y.data(), s, algorithm, nullptr, coef.data(),
                              covariance.data(), nullptr),
                    0);
          for (int j = 0; j < k; ++j) {
            // A column times f has its coefficient divided by f and its variance by f * f. The
            // square is formed in long double, which needs the wider exponent range: 1e-300
            // squared is 1e-600, which would be 0 in double.
            const long double f = scaledAt(j) ? factor : 1;
            coef[j] *= static_cast<double>(f);
            ExpectRoundedTo(covariance[j * k + j], Square(exact.Deviation(j)) / (f * f));
          }
          EXPECT_TRUE(EachNear(coef, exact.Coefficients(), 1e-13));
        }
      }
    }
  }
}

// Weights 1/σ² leave the range long before σ does. The covariance grows as σ², to ∞ where it
// passes the largest double, and the mse falls as 1/σ², into the subnormals and to 0.
TEST(LinearFit, ACommonSigmaOfAnySizeChangesNoCoefficient) {
  constexpr int n = 25, k = 4;
  const Reals h = RandomReals(n * k, 5), y = RandomReals(n, 6);
  // Computed without weights: a common sigma multiplies the whole sum of squares by one constant,
  // which does not move its minimum.
  const ExactLeastSquares exact(h, y, {});
  for (const double s :
       {1e-300, 1e-200, 1e-160, 1e-155, 1e-150, 1e150, 1e154, 2e154, 1e155, 1e300}) {
    const Reals sigma(n, s);
    // The leading 1.0L makes both products long double. With s = 1e155 the square is 1e310, beyond
    // the largest double of about 1.8e308.
    const long double square = 1.0L * s * s;
    for (int32_t algorithm = 0; algorithm <= 6; ++algorithm) {
      SCOPED_TRACE(testing::Message() << "sigma " << s << ", algorithm " << algorithm);
      Reals coef(k), covariance(k * k), bestFit(n);
      double mse, unweightedMse;
      ASSERT_EQ(QvmFunc86(h.data(), n, k, y.data(), sigma.data(), algorithm, bestFit.data(),
                          coef.data(), covariance.data(), &mse),
                0);
      EXPECT_TRUE(EachNear(coef, exact.Coefficients(), 1e-13));
      // The unweighted run supplies the mse to scale from. It overwrites coef and bestFit, so the
      // check of coef has to come before it.
      ASSERT_EQ(QvmFunc86(h.data(), n, k, y.data(), nullptr, algorithm, bestFit.data(), coef.data(),
                          nullptr, &unweightedMse),
                0);
      ExpectRoundedTo(mse, unweightedMse / square);
      for (int j = 0; j < k; ++j) {
        // The covariance comes from the given sigma alone. Were it rescaled by the size of the
        // residuals, a common sigma would cancel out of it.
        ExpectRoundedTo(covariance[j * k + j], square * Square(exact.Deviation(j)));
      }
    }
  }
}

// Columns, y and a common sigma that each leave the square-root range, alone or so that they
// compensate. Every result whose true value is a double comes within rounding of it.
TEST(LinearFit, TheColumnsYAndSigmaMayEachHaveAnySize) {
  constexpr int n = 5, k = 2;
  const Reals h = {1, 0.5, 2, 1, 3, -1, -1, 2, 0.5, 1.5}, y = {1, 2, 4, 3, -1};
  const ExactLeastSquares exact(h, y, {});
  const Exacts truth = exact.Coefficients();
  Reals unit(k), fit(n);
  double unitMse;
  // Solves the unscaled problem once; every mse expected below is derived from this one by
  // scaling.
  ASSERT_EQ(
      QvmFunc86(h.data(), n, k, y.data(), nullptr, 0, fit.data(), unit.data(), nullptr, &unitMse),
      0);
  const struct {
    double column0, column1, yFactor, sigma;  // a sigma of 0 stands for none
  } cases[] = {
      {1e-145, 1e-145, 1e-175, 0}, {1e153, 1e153, 1e156, 0},    {1e-300, 1, 1e-300, 0},
      {1e300, 1e-300, 1, 0},       {1, 1, 1e-170, 1e154},       {1, 1, 1e105, 5e-145},
      {1e-200, 1, 1, 1e-200},      {1e200, 1, 1, 1e200},        {1e-235, 1, 1, 1e-200},
      {1e-235, 1, 1, 1e100},       {1e235, 1, 1, 1e-100},       {1, 1, 1e200, 1e190},
      {1, 1, 1e-200, 1e-190},      {1, 1, 1e160, 1e10},         {1, 1, 1e-170, 1e-10},
      {1, 1, 1e300, 1e300},        {1e-300, 1e-300, 1, 1e-300}, {1e150, 1e150, 1e-150, 1e150},
  };
  for (const auto& c : cases) {
    const long double factors[] = {c.column0, c.column1};
    Reals scaled = h, scaledY = y;
    for (int i = 0; i < n * k; ++i) scaled[i] *= static_cast<double>(factors[i % k]);
    for (double& value : scaledY) value *= c.yFactor;
    const Reals sigma(n, c.sigma);
    // Without sigma the factor is 1, and the export gets a null pointer instead of the vector of
    // zeros.
    const long double square = c.sigma == 0 ? 1 : 1.0L * c.sigma * c.sigma;
    // The truncated SVD drops a column far smaller than the others.
    for (int32_t algorithm = 0; algorithm <= (c.column0 == c.column1 ? 6 : 5); ++algorithm) {
      SCOPED_TRACE(testing::Message()
                   << "columns " << c.column0 << ", " << c.column1 << ", y " << c.yFactor
                   << ", sigma " << c.sigma << ", algorithm " << algorithm);
      Reals coef(k), covariance(k * k), bestFit(n);
      double mse;
      ASSERT_EQ(
          QvmFunc86(scaled.data(), n, k, scaledY.data(), c.sigma == 0 ? nullptr : sigma.data(),
                    algorithm, bestFit.data(), coef.data(), covariance.data(), &mse),
          0);
      for (int j = 0; j < k; ++j) {
        // Scaling y multiplies the coefficient and scaling the column divides it: y at 1e-175 over
        // a column at 1e-145 gives 1e-30 times the unscaled coefficient.
        const long double expected = truth[j] * c.yFactor / factors[j];
        // Compared as a ratio to 1, because an absolute tolerance means nothing for values whose
        // sizes lie so far apart.
        EXPECT_NEAR(coef[j] / static_cast<double>(expected), 1, 1e-13) << j;
        for (int l = 0; l < k; ++l) {
          // With ones at j and l this yields the variance of the sum of two coefficients, Var(j) +
          // Var(l) + 2 Cov(j, l), which is solved for the covariance. On the diagonal j equals l,
          // and the squared deviation is used directly.
          Exacts pair(k);
          pair[j] = pair[l] = 1;
          const long double product = j == l ? Square(exact.Deviation(j))
                                             : (exact.Variance(pair) - Square(exact.Deviation(j)) -
                                                Square(exact.Deviation(l))) /
                                                   2;
          // For columns at 1e-200 and 1 with sigma 1e-200, the first variance is scaled by 1e-400
          // / 1e-200 / 1e-200 = 1, the covariance by 1e-200 and the second variance by 1e-400,
          // which rounds to 0.
          ExpectRoundedTo(covariance[j * k + l], product * square / factors[j] / factors[l]);
        }
      }
      // The mse grows with the square of y and falls with that of sigma: 1e200 and 1e190 give
      // 1e400 / 1e380 = 1e20, though neither square fits a double.
      ExpectRoundedTo(mse, unitMse * (1.0L * c.yFactor * c.yFactor) / square);
    }
  }
}

TEST(LinearFit, TheSvdTakesInEveryRowOfATallDesign) {
  // From as many rows as columns up to far more, with 256 and 257 on either side of a power of
  // two. The reference uses all rows, so any row left out would show in the coefficients.
  for (const int n : {3, 256, 257, 1000}) {
    const Reals h = RandomReals(3 * n), y = RandomReals(n, 2), sigma = Ramp(n, 1, 0.01);
    Reals w, coef(3);
    for (const double s : sigma) w.push_back(1 / (s * s));
    ASSERT_EQ(QvmFunc86(h.data(), n, 3, y.data(), sigma.data(), QvmFitBySvd, nullptr, coef.data(),
                        nullptr, nullptr),
              0);
    EXPECT_TRUE(EachNear(coef, ExactLeastSquares(h, y, w).Coefficients(), 1e-12)) << n;
  }
}

TEST(LinearFit, AZeroColumnIsDroppedOrRefused) {
  const Reals h = {1, 0, 2, 0, 3, 0}, y = {2, 4, 6};
  // Indexed by algorithm. Those that return 0 must leave the zero column with coefficient 0, and y
  // is twice the other column, hence {2, 0}.
  const QvmStatus expected[] = {0, -20041, -20041, -20041, -20041, -20071, 0};
  for (int32_t algorithm = 0; algorithm <= 6; ++algorithm) {
    Reals coef(2);
    ASSERT_EQ(QvmFunc239(h.data(), 3, 2, y.data(), coef.data(), algorithm), expected[algorithm]);
    if (expected[algorithm] == 0) {
      EXPECT_TRUE(Near(coef, {2, 0}, 1e-15));
    }
  }
}

TEST(LinearFit, TheSvdDropsAZeroColumnWhereverItStands) {
  constexpr int n = 12, k = 6;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // Over the 30 seeds the zero column stands at each of the six positions five times.
    const int zero = static_cast<int>(seed % k);
    Reals h = RandomReals(n * k, seed), truth = Ramp(k, 1, 1), coef(k);
    for (int i = 0; i < n; ++i) h[i * k + zero] = 0;
    // The column adds nothing to y, so its coefficient is undetermined by the data; 0 is the
    // choice that keeps the solution shortest.
    truth[zero] = 0;
    ASSERT_EQ(QvmFunc239(h.data(), n, k, Combine(h, truth, 1e-6).data(), coef.data(), QvmFitBySvd),
              0);
    EXPECT_TRUE(Near(coef, truth, 1e-5)) << seed;
  }
}

TEST(LinearFit, TruncationGivesTheShortestSolutionForDependentColumns) {
  // The second column is three times the first, up to rounding, and y is ten times the first.
  // Every a + 3b = 10 fits equally well, and the shortest such pair is {1, 3}.
  const Reals h = {0.1, 0.3, 0.2, 0.6, 0.7, 2.1}, y = {1, 2, 7};
  Reals coef(2);
  ASSERT_EQ(QvmFunc239(h.data(), 3, 2, y.data(), coef.data(), QvmFitByTruncatedSvd), 0);
  EXPECT_TRUE(Near(coef, {1, 3}, 1e-14));
}

TEST(LinearFit, ChecksItsArgumentsAndWritesTheBestFitOnlyWithTheMse) {
  const Reals h = {1, 2}, y = {3, 5};
  double coef[2], mse = kUntouched;
  Reals bestFit(2, kUntouched);
  // Several arguments are wrong at once, so the status shows which check comes first: the sizes
  // are judged before the unknown algorithm 7, which is reported only once the sizes are valid.
  EXPECT_EQ(QvmFunc239(h.data(), -1, 0, y.data(), coef, 7), -20021);
  EXPECT_EQ(QvmFunc86(h.data(), -1, 1, y.data(), y.data(), 7, nullptr, coef, nullptr, nullptr),
            -20037);
  EXPECT_EQ(QvmFunc239(h.data(), 2, 1, y.data(), coef, 7), -20061);
  EXPECT_EQ(QvmFunc239(h.data(), 2, 1, y.data(), coef, -1), -20061);
  EXPECT_EQ(QvmFunc239(Reals{1, kNan}.data(), 2, 1, y.data(), coef, 0), -20068);
  EXPECT_EQ(QvmFunc86(h.data(), 2, 1, y.data(), nullptr, 0, bestFit.data(), coef, nullptr, nullptr),
            0);
  EXPECT_EQ(QvmFunc86(h.data(), 2, 1, y.data(), nullptr, 0, nullptr, coef, nullptr, &mse), 0);
  // Either output without the other is accepted but not written.
  EXPECT_TRUE(Identical({bestFit[0], mse}, {kUntouched, kUntouched}));
}

TEST(Residuals, SurviveALargeOffsetAndUnequalLengths) {
  const Reals a = {1e8 + 0.5, 1e8 - 0.5, 1e8}, b(5, 1e8);
  double mean;
  // The positive status is a notice, not a refusal: the lengths differ, and the mean is taken over
  // the 3 common elements. With length 0 there is nothing to average and the status is negative.
  EXPECT_EQ(MeanSquaredDifference(a.data(), 3, b.data(), 5, &mean), 20004);
  // Exact equality is fair here, since 1e8 and 1e8 ± 0.5 are doubles without rounding: (0.25 +
  // 0.25 + 0) / 3.
  EXPECT_EQ(mean, 0.5 / 3);
  EXPECT_EQ(MeanSquaredDifference(a.data(), 3, b.data(), 0, &mean), -20003);
}

TEST(PolynomialFit, RecoversACubicInAnyUnit) {
  for (const double unit : {1.0, 1e6, 1e-9, 1e-100, 1e100}) {
    const Reals x = Ramp(21, 0, unit);
    // The coefficient of x^p is divided by the unit p times, so y is the same cubic of 0 to 20 in
    // every unit. Dividing step by step keeps the intermediate values in range.
    const Reals truth = {0.5, -0.1 / unit, 0.02 / unit / unit, -1e-3 / unit / unit / unit};
    const Reals y = Combine(Vandermonde(x, 4), truth);
    Reals coef(4), bestFit(21, kUntouched);
    double mse;
    ASSERT_EQ(QvmFunc137(x.data(), y.data(), 21, 3, nullptr, coef.data(), &mse), 0);
    EXPECT_TRUE(EachNear(coef, truth, 1e-12));
    EXPECT_LT(mse, 1e-28);
    // The best fit is written only along with the mse, so this call leaves it alone and the next
    // one fills it.
    ASSERT_EQ(QvmFunc137(x.data(), y.data(), 21, 3, bestFit.data(), coef.data(), nullptr), 0);
    EXPECT_EQ(bestFit[0], kUntouched);
    ASSERT_EQ(QvmFunc137(x.data(), y.data(), 21, 3, bestFit.data(), coef.data(), &mse), 0);
    EXPECT_TRUE(Near(bestFit, y, 1e-13));
    for (const int32_t algorithm : {QvmPolynomialByNormalLu, QvmPolynomialByNormalCholesky}) {
      ASSERT_EQ(QvmFunc298(x.data(), y.data(), 21, 3, nullptr, nullptr, 0, algorithm, nullptr,
                           coef.data(), nullptr),
                0);
      EXPECT_TRUE(EachNear(coef, truth, 1e-9)) << unit << ", algorithm " << algorithm;
    }
  }
}

// x near 1e-142 and y near 1e-250: the power x and the products with y leave the range, and the
// slope is near 1e-109. A weight of 1e-300 on every point changes nothing.
TEST(PolynomialFit, TakesXAndYOfAnySize) {
  constexpr int n = 13;
  Reals x(n), y = {0.2, -0.2, 0.2, 0.5, 1, 0.4, 1.2, 1.2, 1.3, 1.9, 1.8, 2.2, 2};
  for (int i = 0; i < n; ++i) {
    // Multiplying by a power of two is exact, so x is -5 to 7 times 2^-472 with no rounding,
    // including a true zero.
    x[i] = std::ldexp(i - 5, -472);
    y[i] *= 1.25e-250;
  }
  const Exacts truth = ExactLeastSquares(Vandermonde(x, 2), y, {}).Coefficients();
  const Reals tiny(n, 1e-300);
  // A failed ASSERT returns only from the lambda, which must therefore return void; the loops go
  // on to the next algorithm.
  const auto expectTruth = [&](QvmStatus status, const Reals& coef) {
    ASSERT_EQ(status, 0);
    for (int j = 0; j < 2; ++j) EXPECT_NEAR(coef[j] / static_cast<double>(truth[j]), 1, 1e-13);
  };
  for (int32_t algorithm = 0; algorithm <= 5; ++algorithm) {
    SCOPED_TRACE(testing::Message() << "algorithm " << algorithm);
    Reals coef(2), bestFit(n);
    double mse;
    // The export without weights is run only up to algorithm 3, as it has fewer methods; the
    // weighted one takes 4 and 5 as well.
    if (algorithm <= 3) {
      expectTruth(QvmFunc298(x.data(), y.data(), n, 1, nullptr, nullptr, 0, algorithm,
                             bestFit.data(), coef.data(), &mse),
                  coef);
    }
    for (const double* w : {static_cast<const double*>(nullptr), tiny.data()}) {
      expectTruth(QvmFunc361(x.data(), y.data(), w, n, 1, nullptr, nullptr, 0, algorithm,
                             bestFit.data(), coef.data(), &mse),
                  coef);
    }
  }
}

TEST(PolynomialFit, FitsTheFreePowersToWhatTheFixedOnesLeave) {
  constexpr int n = 15;
  const Reals x = Ramp(n, -1, 0.2), y = RandomReals(n), w = RandomReals(n, 2);
  // Order 4 has the powers 0 to 4, so -1 and 9 are ignored along with their values. Power 0 is
  // given twice and the later value, 1.5, wins over 7.
  const int32_t powers[] = {0, 2, -1, 9, 0};
  const Reals values = {7, -0.5, 100, 100, 1.5};
  Reals h, remainder;
  for (int i = 0; i < n; ++i) {
    h.insert(h.end(), {x[i], std::pow(x[i], 3), std::pow(x[i], 4)});
    // Takes the fixed part 1.5 - 0.5 x^2 off y; the free powers 1, 3 and 4 are then fitted to the
    // rest.
    remainder.push_back(y[i] - 1.5 + 0.5 * x[i] * x[i]);
  }
  const Exacts c = ExactLeastSquares(h, remainder, w).Coefficients();

  for (int32_t algorithm = 0; algorithm <= 6; ++algorithm) {
    Reals coef(5), bestFit(n);
    ASSERT_EQ(QvmFunc361(x.data(), y.data(), w.data(), n, 4, powers, values.data(), 5, algorithm,
                         bestFit.data(), coef.data(), nullptr),
              0);
    EXPECT_TRUE(EachNear(coef, Exacts{1.5, c[0], -0.5, c[1], c[2]}, 1e-11));
    EXPECT_TRUE(Near(bestFit, Combine(Vandermonde(x, 5), coef), 1e-14));
  }

  Reals coef(1);
  double mse;
  // Only the first fixed entry is passed, power 0 at 7, so nothing is left to fit. The residuals
  // -2 and 3 give (4 + 9) / 2 = 6.5.
  ASSERT_EQ(QvmFunc298(x.data(), Reals{5, 10}.data(), 2, 0, powers, values.data(), 1, 0, nullptr,
                       coef.data(), &mse),
            0);
  EXPECT_TRUE(Identical({coef[0], mse}, {7, 6.5}));
}

TEST(PolynomialFit, CapsTheOrderAt25) {
  const Reals x = Ramp(40, -1, 0.05), y = RandomReals(40), zeros(26);
  Reals capped(31, kUntouched), expected(31);
  ASSERT_EQ(QvmFunc137(x.data(), y.data(), 40, 25, nullptr, expected.data(), nullptr), 0);
  // The positive status reports the cap while the fit is still delivered. The coefficients above
  // 25 are set to 0, as expected is 0 there and capped was not.
  ASSERT_EQ(QvmFunc137(x.data(), y.data(), 40, 30, nullptr, capped.data(), nullptr), 20031);
  EXPECT_TRUE(Identical(capped, expected));

  // With the powers up to 25 fixed, the next two are fitted.
  std::vector<int32_t> powers(26);
  std::iota(powers.begin(), powers.end(), 0);
  expected.assign(31, 0);
  expected[26] = 2;
  expected[27] = -3;
  const Reals high = Combine(Vandermonde(x, 31), expected);
  // Fixing 26 powers at zero leaves 26 to 30 free. The status is again the notice, and power 28
  // must come out as exactly 0.
  ASSERT_EQ(QvmFunc298(x.data(), high.data(), 40, 30, powers.data(), zeros.data(), 26, 0, nullptr,
                       capped.data(), nullptr),
            20031);
  EXPECT_TRUE(Near(capped, expected, 1e-13));
  EXPECT_EQ(capped[28], 0);
}

TEST(PolynomialFit, ChecksItsArguments) {
  const Reals x(30), values(3);
  const int32_t powers[] = {0, 1, 7};
  // In the last case, the order + 1 coefficients are more than a count can hold.
  const struct {
    // With 28 points, order 30 is refused although the capped 26 coefficients would fit: the
    // requested 31 count. For order 3 the fixed power 7 is out of range, so two powers stay free
    // for one point. The two cases with algorithms 2 and 3 fail because x is all zeros.
    int32_t n, order, fixedCount, algorithm;
    QvmStatus expected;
  } cases[] = {{5, -1, 0, 4, -20061},  {5, -1, 0, 0, -20103}, {5, 1, -1, 0, -20103},
               {28, 30, 0, 0, -20037}, {0, 1, 2, 0, -20037},  {1, 3, 3, 0, -20037},
               {5, 1, 0, 2, -20041},   {5, 1, 0, 3, -20071},  {1, INT32_MAX, INT32_MAX, 0, -20001}};
  for (const auto& [n, order, fixedCount, algorithm, expected] : cases) {
    double coef[31];
    // powers holds three entries, so the case with INT32_MAX fixed powers has to be refused before
    // any of them is read.
    EXPECT_EQ(QvmFunc298(x.data(), x.data(), n, order, powers, values.data(), fixedCount, algorithm,
                         nullptr, coef, nullptr),
              expected);
  }
}

TEST(PolynomialFit, TheRobustMethodsIgnoreAnOutlier) {
  constexpr int n = 31;
  const Reals x = Ramp(n, -1.5, 0.1), truth = {1, -2, 3}, w = Ramp(n, 1, 0.03);
  Reals y = Combine(Vandermonde(x, 3), truth, 1e-4);
  y[12] += 20;
  // Fixes the slope at its true value -2 when fixedCount is 1; with 0 the pointers are passed all
  // the same and nothing is fixed.
  const int32_t power = 1;
  for (const FitMethod method : {FitMethod::LeastAbsoluteResidual, FitMethod::Bisquare}) {
    for (const int32_t fixedCount : {0, 1}) {
      Reals coef(3), bestFit(n);
      double mse;
      int32_t iterations = 0;
      ASSERT_EQ(FitPolynomial({x.data(), y.data(), w.data(), n}, 2, LinearFitAlgorithm::Svd,
                              {&power, &truth[1], fixedCount}, bestFit.data(), coef.data(), &mse,
                              method, IterationControl(1e-6, 50, 0, &iterations)),
                0);
      EXPECT_TRUE(Near(coef, truth, 1e-4));
      EXPECT_TRUE(Near(bestFit, Combine(Vandermonde(x, 3), coef), 1e-14));
      // More than one pass shows that reweighting took place, and fewer than 50 that it ended
      // before the limit.
      EXPECT_TRUE(iterations > 1 && iterations < 50) << iterations;
      if (method == FitMethod::LeastAbsoluteResidual && fixedCount == 0) {
        // The outlier enters by its magnitude, not by its square of 400: 20 * 1.36 / 31 is about
        // 0.877, and the other residuals are negligible.
        EXPECT_TRUE(Near(mse, 20 * w[12] / n, 1e-3));
      }
    }
  }
}

TEST(RobustLinearModel, BisquareGivesBackItsWeightsAndRefusesWhatIsNotFinite) {
  // A single column of ones makes the one coefficient a robust mean of y.
  const Reals h(9, 1);
  Reals y = {1, 1.1, 0.9, 1.05, 50, 0.95, 1, 1.02, 0.98}, w(9, 2);
  double mean;
  // w is both input and output, so each call starts from the weights that the one before left
  // there. After the first, the good points keep their 2 and the outlier at index 4 has dropped to
  // about 0.
  const auto fit = [&] {
    return FitRobustLinearModelBisquare({h.data(), 9, 1, w.data()}, y.data(),
                                        LinearFitAlgorithm::Qr, IterationControl(), {&mean},
                                        w.data());
  };
  ASSERT_EQ(fit(), 0);
  EXPECT_TRUE(Near({mean, w[0], w[4]}, {1, 2, 0}, 1e-3));
  // Finite, but its square overflows a double, which gives a different status from the NaN below,
  // an input that is itself not finite.
  y[0] = 1e200;
  EXPECT_EQ(fit(), -20116);
  y[0] = kNan;
  EXPECT_EQ(fit(), -20068);
}

}  // namespace
}  // namespace quolsar
