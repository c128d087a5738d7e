// Confidence and prediction bands.
#include "fitting/curves.h"

namespace quolsar::curves {
namespace {

// What one call leaves behind. The arrays start out as kUntouched, so a test can tell a value that
// was written from one that was not.
struct Band {
  QvmStatus status;
  Reals upper;
  Reals lower;
  Reals halfWidths;
};

// Without `halfWidths`, their outputs are null.
Band BandOf(const Problem& problem, int32_t type, double level = 0.95, bool halfWidths = true) {
  const int n = problem.n();
  Band band{0, Reals(n, kUntouched), Reals(n, kUntouched), Reals(problem.k(), kUntouched)};
  const double *x = problem.x.data(), *y = problem.y.data(), *w = problem.weights();
  // The bands are drawn around the problem's given parameters; nothing is fitted here.
  const Reals& p = problem.truth;
  double *upper = band.upper.data(), *lower = band.lower.data();
  std::array<double*, 3> d{};
  // When `halfWidths` is false the loop ends at once and the pointers stay null. For two
  // parameters the third one is null as well.
  for (int j = 0; j < problem.k() && halfWidths; ++j) d[j] = &band.halfWidths[j];
  if (problem.shape == Logarithm) {
    band.status =
        QvmFunc294(x, y, w, n, problem.base, type, level, p[0], p[1], upper, lower, d[0], d[1]);
  } else if (problem.shape == Gaussian) {
    band.status =
        QvmFunc292(x, y, w, n, type, level, p[0], p[1], p[2], upper, lower, d[0], d[1], d[2]);
  } else {
    // Indexed by the shape itself, so the order must follow the enumeration, and shapes past these
    // three must be handled in the branches above.
    const std::array bands = {QvmFunc293, QvmFunc291, QvmFunc295};
    band.status =
        bands[problem.shape](x, y, w, n, type, level, p[0], p[1], upper, lower, d[0], d[1]);
  }
  return band;
}

// Requires 21 samples, to which the t values and the loops are tied.
void ExpectExactBands(const Problem& problem) {
  // The 97.5% points of Student's t with 19 and 18 degrees of freedom.
  const double t = problem.k() == 2 ? 2.093024054408 : 2.100922040241;
  const Exacts p = Widen(problem.truth);
  const ExactLeastSquares exact = problem.Linearized(p);
  // Turns the mean over 21 residuals into a variance per degree of freedom: the factor is 21 / 19
  // for two parameters and 21 / 18 for three.
  const double spread = t * std::sqrt(problem.MeanResidual(p, 2) * 21 / (21 - problem.k()));

  for (const int32_t type : {QvmConfidenceInterval, QvmPredictionInterval}) {
    const Band band = BandOf(problem, type);
    ASSERT_EQ(band.status, 0);
    for (int i = 0; i < 21; ++i) {
      const long double f = problem.Value(p, problem.x[i]);
      // A prediction also carries the scatter of one new observation, 1 / weight, which is
      // infinite at a weight of 0.
      const long double variance =
          exact.Variance(problem.Gradient(p, problem.x[i])) + (type ? 1 / problem.Weight(i) : 0);
      EXPECT_TRUE(Near(band.upper[i] - f, spread * std::sqrt(variance), 1e-4)) << i;
      EXPECT_TRUE(Near(f - band.lower[i], spread * std::sqrt(variance), 1e-4)) << i;
    }
    for (int j = 0; j < problem.k(); ++j) {
      // The parameters' half-widths belong to the confidence band; a prediction call must leave
      // them alone.
      EXPECT_TRUE(Near(band.halfWidths[j], type ? kUntouched : spread * exact.Deviation(j), 1e-4));
    }
  }
}

TEST(Bands, MatchTheLinearisedDefinitionInAnyUnit) {
  for (const Shape shape : kShapes) {
    for (const double unit : {1.0, 1e-9, 1e6}) {
      SCOPED_TRACE(testing::Message() << shape << " in " << unit);
      Problem problem = Sample(shape, 0.05, unit, unit);
      ExpectExactBands(problem);
      problem.w = RandomReals(21);
      // At this point the confidence band stays finite while the prediction band has no bounds.
      problem.w[4] = 0;
      ExpectExactBands(problem);
    }
  }
}

TEST(Bands, HoldForALineThroughTimeStamps) {
  Problem problem = Sample(Line, 0.05);
  for (double& x : problem.x) x += 1.7e9;
  // Moving x by 1.7e9 changes the intercept by -0.25 * 1.7e9 and leaves the line itself as it was.
  // The huge intercept and slope term then nearly cancel at each sample.
  problem.truth = {0.25, 1 - 0.25 * 1.7e9};
  ExpectExactBands(problem);
}

TEST(Bands, AllZeroWeightsMeanNoneAndOneZeroWeightHasNoBounds) {
  Problem problem = Sample(Power, 0.05);
  const Band plain = BandOf(problem, 0);
  // Weights that are all 0 must act like no weights, rather than leave the fit without data.
  problem.w.assign(21, 0);
  EXPECT_TRUE(Identical(BandOf(problem, 0).upper, plain.upper));

  // The points lie on the line, so the residual spread is 0 and the bounds equal the line. At the
  // third point that 0 meets an infinite variance, and the result has to be infinity, not NaN.
  const Problem exact{Line, {1, 2, 3}, {1, 2, 3}, {1, 1, 0}, {1, 0}};
  EXPECT_TRUE(Identical(BandOf(exact, 1).upper, {1, 2, kInfinity}));
}

TEST(Bands, ABaseThatIsNotPositiveMeansTheNaturalLogarithm) {
  Problem problem = Sample(Logarithm, 0.05);
  problem.base = std::exp(1);
  const Band expected = BandOf(problem, 0);
  problem.base = -1;
  EXPECT_TRUE(Near(BandOf(problem, 0).upper, expected.upper, 1e-14));
  EXPECT_TRUE(Near(BandOf(problem, 0).halfWidths, expected.halfWidths, 1e-14));
}

TEST(Bands, AFailedConfidenceBandZeroesItsHalfWidthsOnceTheTypeIsKnown) {
  const Reals x = {1, 2, 3, 4};
  // A half-width of kUntouched marks errors found before the type is looked at; 0 marks those
  // found after. Cases with two faults show the order: NaN parameters come before a level of 0,
  // and that level before an x of 0 that the power curve cannot take.
  const struct {
    Problem problem;
    double level;
    QvmStatus expected;
    double halfWidth;
  } cases[] = {
      {{Line, {1, 2}, {1, 2}, {}, {1, 1}}, 0.9, -20007, kUntouched},
      {{Gaussian, {1, 2, 3}, {1, 2, 1}, {}, {1, 1, 1}}, 0.9, -20069, kUntouched},
      {{Line, x, x, {}, {kNan, 1}}, 0, -20068, 0},
      {{Exponential, x, x, {}, {1, 1}}, 1, -20053, 0},
      {{Exponential, x, x, {}, {1, 1}}, kNan, -20053, 0},
      {{Power, {1, 0, 2, 3}, x, {}, {1, 1}}, 0, -20053, 0},
      {{Power, {1, 0, 2, 3}, x, {}, {1, 1}}, 0.9, -20140, 0},
      {{Logarithm, x, x, {}, {1, 1}, 1}, 0.9, -20140, 0},
      {{Logarithm, x, x, {}, {1, -1}}, 0.9, -20068, 0},
      {{Gaussian, x, x, {}, {1, 1, 0}}, 0, -20026, 0},
  };
  for (const auto& [problem, level, expected, halfWidth] : cases) {
    for (const int32_t type : {0, 1, 2}) {
      const Band band = BandOf(problem, type, level);
      // Type 2 is unknown. It hides the errors that are tested after the type, but not the two
      // about the sample count.
      EXPECT_EQ(band.status, type == 2 && halfWidth == 0 ? -20061 : expected);
      // Only a confidence call clears the half-widths on failure; the bounds below keep their
      // contents for all types.
      EXPECT_EQ(band.halfWidths.back(), type == 0 ? halfWidth : kUntouched);
      EXPECT_EQ(band.lower[0], kUntouched);
    }
  }
}

TEST(Bands, NullHalfWidthsAreLeftOutOfBothTypesAndOfTheirErrors) {
  for (const Shape shape : kShapes) {
    const Problem problem = Sample(shape, 0.05);
    for (const int32_t type : {0, 1, 2}) {
      // A level of 2 is refused, so the comparison also covers calls that fail, as does the
      // unknown type 2.
      for (const double level : {0.95, 2.0}) {
        SCOPED_TRACE(testing::Message() << shape << ", type " << type << ", level " << level);
        const Band full = BandOf(problem, type, level);
        const Band band = BandOf(problem, type, level, false);
        EXPECT_EQ(band.status, full.status);
        EXPECT_TRUE(Identical(band.upper, full.upper));
        EXPECT_TRUE(Identical(band.lower, full.lower));
      }
    }
  }
}

}  // namespace
}  // namespace quolsar::curves
