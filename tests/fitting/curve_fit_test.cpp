// The line, exponential, power, logarithm and Gaussian fits, by each method.
#include "fitting/curves.h"
#include "fitting/exponential_fit.h"

namespace quolsar::curves {
namespace {

// Tests the fits of five curve shapes, by least squares and two robust methods, against references
// worked out in long double. On the usual path Sample builds a Problem with known true
// coefficients, a test may perturb its y or w, and Fit calls the library function for the shape.
// The returned coefficients, best fit and mean residual are then compared with the truth or with
// the Problem's own formulas. Some tests call other library functions directly. These pairs of x
// and y units check that accuracy does not depend on the scale of the data.
constexpr std::pair<double, double> kUnits[] = {{1, 1}, {1e-9, 1e-9}, {1e6, 1e7}, {1e-9, 1e4}};

// Gauss-Newton from the true coefficients: each pass solves the problem linearized at p and adds
// the step. There is no convergence test, so ten passes rely on noise small enough to leave the
// minimum near the truth. For a line the first pass already lands on it.
Exacts LeastSquaresMinimum(const Problem& problem) {
  Exacts p = Widen(problem.truth);
  for (int pass = 0; pass < 10; ++pass) {
    const Exacts step = problem.Linearized(p).Coefficients();
    for (int j = 0; j < problem.k(); ++j) p[j] += step[j];
  }
  return p;
}

TEST(CurveFit, LeastSquaresReachesTheMinimumInAnyUnit) {
  for (const Shape shape : kShapes) {
    for (const auto& [xUnit, yUnit] : kUnits) {
      for (const Reals& w : {Reals{}, RandomReals(21)}) {
        SCOPED_TRACE(testing::Message() << shape << " in " << xUnit << ", " << yUnit);
        Problem problem = Sample(shape, 0.05, xUnit, yUnit);
        problem.w = w;
        const Exacts minimum = LeastSquaresMinimum(problem);
        const Result fit = Fit(problem);
        ASSERT_EQ(fit.status, 0);
        EXPECT_TRUE(EachNear(fit.p, minimum, 1e-7));
        // The mean residual is flat at its minimum, so an error in p changes it only in second
        // order, and its bound can be tighter than that of the coefficients.
        EXPECT_TRUE(Near(fit.residue, problem.MeanResidual(minimum, 2), 1e-9));
        EXPECT_TRUE(Near(fit.bestFit[20], problem.Value(Widen(fit.p), problem.x[20]), 1e-13));
      }
    }
  }
}

TEST(CurveFit, AnOutlierHardlyMovesARobustFit) {
  for (const Shape shape : kShapes) {
    for (const int32_t method : {QvmLeastAbsoluteResidual, QvmBisquare}) {
      for (const auto& [xUnit, yUnit] : kUnits) {
        for (const int outlier : {0, 7, 10, 20}) {
          SCOPED_TRACE(testing::Message()
                       << shape << " by " << method << " in " << yUnit << " at " << outlier);
          Problem problem = Sample(shape, 2e-4, xUnit, yUnit);
          // The weights run from -1 to -2, so the outlier has weight -1.35, and its magnitude is
          // what counts.
          if (outlier == 7) problem.w = Ramp(21, -1, -0.05);
          // A factor, unlike an offset, gives the outlier the same relative size in each y unit.
          problem.y[outlier] *= 1.3;
          const Result fit = Fit(problem, method, 0);
          ASSERT_EQ(fit.status, 0);
          EXPECT_TRUE(EachNear(fit.p, problem.truth, 3e-3));
          EXPECT_TRUE(Near(fit.residue, problem.MeanResidual(Widen(fit.p), method), 1e-9));
        }
      }
    }
  }
}

TEST(CurveFit, ZeroWeightsLeavePointsOutUnlessAllAreZero) {
  for (const Shape shape : kShapes) {
    for (const int32_t method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << shape << " by " << method);
      Problem problem = Sample(shape, 1e-3);
      const Result plain = Fit(problem, 0, 0);
      // With no weight on any point, each method must return the coefficients of the unweighted
      // least-squares fit, bit for bit.
      problem.w.assign(21, 0);
      const Result weightless = Fit(problem, method, 0);
      EXPECT_TRUE(Identical(weightless.p, plain.p));
      // The residue then counts each point with weight 1; left at zero, the weights would make
      // MeanResidual 0.
      problem.w.assign(21, 1);
      EXPECT_TRUE(Near(weightless.residue,
                       problem.MeanResidual(Widen(plain.p), method == 1 ? 1 : 2), 1e-9));

      problem.w[2] = 0;
      problem.y[2] = 100;
      EXPECT_TRUE(EachNear(Fit(problem, method).p, problem.truth, 3e-3));
    }
  }
}

TEST(CurveFit, RefusesBadInputAndLeavesTheParameters) {
  const Reals x = {1, 2, 3, 4}, y = {1, 3, 2, 1};
  // Fit fills p with kUntouched beforehand, so p[0] shows whether a refused call wrote to it.
  const auto expect = [](const Problem& problem, int32_t method, QvmStatus expected) {
    const Result fit = Fit(problem, method);
    EXPECT_EQ(fit.status, expected) << problem.shape << " by " << method;
    EXPECT_EQ(fit.p[0], kUntouched);
  };
  for (const int32_t method : {0, 1, 2}) {
    for (const Shape shape : kShapes) {
      // The unknown method is reported ahead of the empty data.
      expect({shape, {}, {}}, method == 0 ? -1 : 3, -20061);
      expect({shape, {1}, {1}}, method, shape == Gaussian ? -20007 : -20006);
      expect({shape, x, y, {0, 0, 0, kNan}}, method, -20068);
      expect({shape, x, y, {0, 0, 0, 1}}, method, -20141);
    }
    expect({Line, Reals(7, 0.1), RandomReals(7)}, method, -20041);
    expect({Line, {3, 3}, {1, 2}}, method, -20041);
    // The one differing x has weight 0, so the weighted points share x = 2 and fail like equal
    // abscissas.
    expect({Line, {1, 2, 2, 2}, y, {0, 1, 1, 1}}, method, -20041);
    expect({Exponential, x, {1, 0, 0, -1}}, method, -20037);
    // Growth of about 0.5 per unit of x, carried back from x = 2000 to 0, puts the factor near
    // e^-1000, below the smallest double.
    expect({Exponential, Ramp(4, 2000, 1), {1, 1.6, 2.7, 4.5}}, method, -20116);
    expect({Power, {1, 0, 2, 3}, y}, method, -20140);
    expect({Logarithm, {1, -2, 3, 4}, y}, method, -20036);
    expect({Logarithm, {-1, -2, 0, -4}, y}, method, -20036);
    expect({Logarithm, x, y, {}, {}, 1}, method, -20140);
    // y rises by about 1.01 per unit of ln x, so the logarithm of p[1] would be near 1000 / 1.01 =
    // 990, while doubles end near e^709.
    expect({Logarithm, x, {1000, 1000.7, 1001.1, 1001.4}}, method, -20116);
    expect({Gaussian, x, y, {0, 0, 1, 1}}, method, -20141);
    expect({Gaussian, {1, 2, kInfinity, 4}, y}, method, -20068);
    expect({Gaussian, x, {-0.1, 5, 0.1, 0}}, method, -20026);
  }
  expect({Line, {0, 1, 0, 2}, y}, QvmLeastAbsoluteResidual, -20055);
  expect({Line, x, {1, kNan, 2, 3}}, QvmBisquare, -20104);
}

TEST(LineFit, KeepsItsDigitsOnTimeStampsAndLargeReadings) {
  const Reals x = Ramp(21, 1.7e9, 1);
  for (const int32_t method : {0, 1, 2}) {
    // y = 1 + 2(x - 1.7e9), hence the intercept 1 - 3.4e9.
    EXPECT_TRUE(EachNear(Fit({Line, x, Ramp(21, 1, 2)}, method).p, {2, 1 - 3.4e9}, 1e-14));
    EXPECT_TRUE(
        EachNear(Fit({Line, {1.7e9, 1.7e9 + 2}, {1.7e9 + 5, 1.7e9 + 7}}, method).p, {1, 5}, 1e-14));
  }
  // Less 1e8, the mean of y is 3 at the mean x of 1.5, and the slope is 10 / 5 = 2, so the
  // intercept is 1e8. The residuals are all 0.25 in size, which gives 0.0625. These values are
  // exact in binary, so Identical can be asked for.
  const Reals y = {1e8 + 0.25, 1e8 + 1.75, 1e8 + 3.75, 1e8 + 6.25};
  double slope, intercept, mse;
  ASSERT_EQ(QvmFunc117(Ramp(4, 0, 1).data(), y.data(), 4, nullptr, &slope, &intercept, &mse), 0);
  EXPECT_TRUE(Identical({slope, intercept, mse}, {2, 1e8, 0.0625}));
}

// Some best line passes through two of the points.
TEST(LineFit, LeastAbsoluteResidualReachesTheOptimum) {
  // The seeds combine weighted or unweighted with rounded or unrounded data in all four ways. The
  // reference tries the lines through all 105 pairs of points. Only the residue is compared,
  // because several lines can share the optimum.
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    Problem problem{Line, Ramp(15, seed % 3 * 100.0, 1), RandomNormals(15, seed)};
    if (seed % 2) problem.w = RandomReals(15, seed + 50);
    problem.y[seed % 15] += 10;
    if (seed % 4 < 2) {  // whole numbers put more than two points on a line
      for (double& y : problem.y) y = std::round(2 * y);
    }
    double optimum = kInfinity;
    for (int i = 0; i < 15; ++i) {
      for (int j = 0; j < i; ++j) {
        const long double slope = (problem.y[i] - problem.y[j]) / (i - j);
        optimum = std::min(optimum,
                           problem.MeanResidual({slope, problem.y[i] - slope * problem.x[i]}, 1));
      }
    }
    EXPECT_TRUE(Near(Fit(problem, QvmLeastAbsoluteResidual).residue, optimum, 1e-9)) << seed;
  }
}

TEST(LineFit, LeastAbsoluteResidualLeavesAStartThatPassesThroughAPoint) {
  // The line through the first and last points, of slope 2/7, leaves absolute residuals of 0, 2,
  // 10, 1, 1, 3, 2 and 0 sevenths: a sum of 19/7 and a mean of 19/56.
  const Problem problem{Line, Ramp(8, 1, 1), {0, 0, 2, 1, 1, 1, 2, 2}};
  EXPECT_TRUE(Near(Fit(problem, QvmLeastAbsoluteResidual).residue, 19.0 / 56, 1e-14));
}

TEST(LineFit, RobustMethodsRejectAGrossOutlier) {
  Problem far{Line, Ramp(21, 100, 1), Ramp(21, 1, 2)};
  far.y[20] += 100;
  EXPECT_TRUE(EachNear(Fit(far, QvmLeastAbsoluteResidual, 0).p, {2, -199}, 1e-13));

  Problem central = Sample(Line, 1e-3);
  // This point lies at the mean of x, so plain least squares would keep its slope and rise by 100
  // / 21, about 4.8.
  central.y[10] += 100;
  EXPECT_TRUE(EachNear(Fit(central, QvmBisquare).p, central.truth, 1e-3));
}

TEST(LineFit, BisquareNeverFallsBackOnPointsWithoutWeight) {
  // 36 of the 40 points lie at 500 with weight 0. The four weighted ones are 1, -1, -1, 1, whose
  // best line is y = 0.
  Problem problem{Line, Ramp(40, 0, 1), Reals(40, 500), Reals(40)};
  for (int i = 0; i < 4; ++i) {
    problem.y[i] = i % 3 ? -1 : 1;
    problem.w[i] = 1;
  }
  const Result fit = Fit(problem, QvmBisquare);
  ASSERT_EQ(fit.status, 0);
  EXPECT_TRUE(Near(fit.p, {0, 0}, 1e-15));
}

// The two far points get no weight, and the others share one x, through which no line is fitted.
TEST(LineFit, BisquareKeepsItsLineWhenTheWeightsLeaveOneAbscissa) {
  const Problem problem{
      Line, {0, 0, 0, 0, 0, 0, 1, 2}, {0, 0.01, -0.01, 0.02, -0.02, 0, 100, -100}};
  const Result fit = Fit(problem, QvmBisquare);
  ASSERT_EQ(fit.status, 0);
  EXPECT_TRUE(Identical(fit.p, Fit(problem).p));
}

TEST(ExponentialFit, TheQuickFitIsALineThroughTheLogarithmsOfTheMajority) {
  Problem problem = Sample(Exponential, 0.1, 1, -1);
  // The y unit of -1 makes the other points negative, so this one has the minority sign. It is
  // left out of the logarithms but still counts in the mean squared error below.
  problem.y[20] = 0.3;
  Reals h, logarithms, w;
  for (int i = 0; i < 20; ++i) {
    h.insert(h.end(), {1, problem.x[i]});
    logarithms.push_back(std::log(-problem.y[i]));
    // An error dy in y moves ln|y| by about dy / y, so the weight y² turns squared errors of the
    // logarithm back into squared errors of y.
    w.push_back(problem.y[i] * problem.y[i]);
  }
  const Exacts line = ExactLeastSquares(h, logarithms, w).Coefficients();
  const Exacts expected = {-std::exp(line[0]), line[1]};
  double a, b, mse;
  ASSERT_EQ(QvmFunc73(problem.x.data(), problem.y.data(), 21, nullptr, &a, &b, &mse), 0);
  EXPECT_TRUE(EachNear({a, b}, expected, 1e-13));
  EXPECT_TRUE(Near(mse, problem.MeanResidual(expected, 2), 1e-12));
}

TEST(ExponentialFit, NoisyDataGiveTheSameCurveFarFromTheOrigin) {
  for (const Shape shape : {Exponential, Power}) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      Problem problem{shape, Ramp(21, 1, 0.5), RandomReals(21, seed)};
      for (int i = 0; i < 21; ++i) problem.y[i] += problem.Value({5, -0.5}, problem.x[i]);
      const Result near = Fit(problem);
      // Shifting x in an exponential, or scaling it in a power, can be absorbed by the factor p[0]
      // alone. The coefficients change but the fitted values must not, so bestFit is compared.
      for (double& x : problem.x) x = shape == Power ? x * 1e-9 : x + 100;
      EXPECT_TRUE(Near(Fit(problem).bestFit, near.bestFit, 1e-5)) << shape << ", seed " << seed;
    }
  }
}

TEST(ExponentialFit, TakesOneStepMoreThanItsLimitAndNoneOnExactData) {
  const auto steps = [](double noise, int32_t limit) {
    const Problem problem = Sample(Exponential, noise);
    CurveFit fit;
    int32_t count = -1;
    FitExponentialLeastSquares({problem.x.data(), problem.y.data(), nullptr, 21}, StartMode::Refine,
                               nullptr, IterationControl(1e-15, limit, 0, &count), fit);
    return count;
  };
  // Exact data need no step. With noise, a limit of -1 gives none and a limit of 0 gives one.
  EXPECT_EQ(steps(0, 100), 0);
  EXPECT_EQ(steps(0.1, -1), 0);
  EXPECT_EQ(steps(0.1, 0), 1);
}

TEST(LogarithmFit, TakesAnyBaseAndNegativeAbscissas) {
  for (const double base : {2.0, 0.5, 10.0, 2.71828, 0.0, -3.0}) {
    // A base of 0 or less, or 2.71828, stands for e itself. As y = ln(-3x), the expected factor is
    // the natural logarithm of the base.
    const double lnBase = base <= 0 || base == 2.71828 ? 1 : std::log(base);
    const Reals y = {std::log(3), std::log(6), std::log(12)};
    const Result fit = Fit({Logarithm, {-1, -2, -4}, y, {}, {}, base});
    EXPECT_TRUE(EachNear(fit.p, {lnBase, -3}, 1e-14)) << base;
    EXPECT_TRUE(Near(fit.bestFit, y, 1e-14));
  }
}

TEST(GaussianFit, FindsAnExactPeakOfAnyHeight) {
  for (const double height : {1e4, 100.0, 1e-3, -1.0}) {
    const Problem problem = Sample(Gaussian, 0, 1, height);
    EXPECT_TRUE(EachNear(Fit(problem, 0, 0).p, problem.truth, 1e-5));
  }
}

TEST(GaussianFit, StartsFromAGuessIfItIsFinite) {
  const Problem problem = Sample(Gaussian, 0);
  // The first guess has a negative width, yet the fit returns the positive one. The second is not
  // finite, so it is ignored along with its zero width, which is refused in the finite guess
  // below.
  for (const Reals& guess : {Reals{0.5, 8, -4}, Reals{kNan, 100, 0}}) {
    EXPECT_TRUE(EachNear(Fit(problem, 0, 0, guess.data()).p, problem.truth, 1e-5));
  }
  EXPECT_EQ(Fit(problem, 0, 0, Reals{1, 6, 0}.data()).status, -20026);
}

TEST(GaussianFit, ALonePeakGivesTheCurveThroughItsNeighboursAndAFlatTopItsMiddle) {
  // In order of x, the points 1, 2 and 3 are the peak at 0 and its neighbours at -1 and 1.25. The
  // 0.05 at either end is off the curve and would move a least-squares fit to all five points.
  Problem lone{Gaussian, {3, -1, 0, 1.25, -2}, {0.05, 0, 0, 0, 0.05}};
  for (const int i : {1, 2, 3}) lone.y[i] = lone.Value({4, 0.1, 0.4}, lone.x[i]);
  EXPECT_TRUE(EachNear(Fit(lone).p, {4, 0.1, 0.4}, 1e-13));

  const Result flat = Fit({Gaussian, Ramp(7, 0, 1), {0, 0, 5, 5, 5, 0, 0}});
  EXPECT_TRUE(Near(flat.p[1], 3, 1e-12));
  EXPECT_GT(flat.p[0], 5);
  for (const double unit : {1e-9, 1e-3, 1e6}) {
    EXPECT_TRUE(EachNear(Fit({Gaussian, Ramp(7, 0, unit), {0, 0, 5, 5, 5, 0, 0}}).p,
                         {flat.p[0], 3 * unit, flat.p[2] * unit}, 1e-9));
  }
}

}  // namespace
}  // namespace quolsar::curves
