// Fits of the caller's own model.
#include <quolsar/quolsar.h>

#include <cmath>

#include "support/arrays.h"

namespace quolsar {
namespace {

using Formula = double (*)(double x, const double* p);

// A formula indexes straight into p, so the parameter vector must hold every entry it reads before
// the fit calls it: two here, and four for IgnoresSecond although that one uses only three of
// them.
double Line(double x, const double* p) { return p[0] + p[1] * x; }
double Growth(double x, const double* p) { return p[0] * std::exp(p[1] * x); }
double Decay(double x, const double* p) { return p[0] * std::exp(-x / p[1]); }
double Saturation(double x, const double* p) { return p[0] * x / (p[1] + x); }
// A negative p[0] yields NaN. Starting from 1 with a truth of 0.01, each residual is ln 0.01 =
// -4.6 and the derivative is 1, so a full Gauss-Newton step lands near -3.6 and has to be
// rejected.
double Logarithm(double x, const double* p) { return std::log(p[0] * (x + 1)); }
// Defined only for p[0] >= 0, and the derivative x / (2 * sqrt(p[0])) is infinite at zero, so zero
// is unusable as a start.
double Root(double x, const double* p) { return std::sqrt(p[0]) * x + p[1]; }
// p[1] is never read, so its derivative is zero at every point and the undamped normal matrix is
// singular.
double IgnoresSecond(double x, const double* p) { return p[0] + p[2] * x + p[3] * x * x; }
// The constant term is exp(p[0]), which stays positive and stops responding to p[0] once it
// underflows.
double Cubic(double x, const double* p) {
  return ((p[3] * x + p[2]) * x + p[1]) * x + std::exp(p[0]);
}
double Peak(double x, const double* p) {
  return p[0] * std::exp(-0.5 * std::pow((x - p[1]) / p[2], 2)) + p[3];
}

// The formula is a template argument because the callback has no slot for user data; each
// instantiation is a plain function whose address can cross the C interface.
template <Formula F>
double QVM_CDECL AsCdecl(double x, const double* p, int32_t /*count*/) {
  return F(x, p);
}

template <Formula F>
double QVM_STDCALL AsStdcall(double x, const double* p, int32_t /*count*/) {
  return F(x, p);
}

// One formula in three shapes: the plain one generates data, the other two go to the exports of
// the matching calling convention.
struct Model {
  Formula formula;
  QvmCdeclModel asCdecl;
  QvmStdcallModel asStdcall;
};

template <Formula F>
constexpr Model kModel{F, AsCdecl<F>, AsStdcall<F>};

struct Data {
  Reals x, y;
};

// Takes 21 points starting at x = 0. y first holds random values, which the loop scales by noise
// before overwriting them; with noise 0 the data lies exactly on the model.
Data Sample(const Model& model, const Reals& truth, double dx = 1, double noise = 0) {
  Data data{Reals(21), RandomReals(21)};
  for (int i = 0; i < 21; ++i) {
    data.x[i] = i * dx;
    data.y[i] = noise * data.y[i] + model.formula(data.x[i], truth.data());
  }
  return data;
}

// The defaults are markers: an mse of kUntouched or an iteration count of -1 after a call means
// that the export did not write it.
struct Outcome {
  Reals params, bestFit;
  double mse = kUntouched;
  int32_t iterations = -1;
  QvmStatus status = 0;

  // Flattens every result into one vector so that a single Identical covers them all; the integers
  // convert to double exactly.
  Reals All() const {
    Reals all = params;
    all.insert(all.end(), bestFit.begin(), bestFit.end());
    all.insert(all.end(), {mse, 1.0 * iterations, 1.0 * status});
    return all;
  }
};

// Runs both forms of an export, which must agree.
template <class Run>
Outcome InBothConventions(const Data& data, const Reals& start, Run run) {
  // params begins as the start vector and is fitted in place. Both outcomes are set up before run,
  // so the second call cannot start from the first one's result.
  Outcome first{start, Reals(data.x.size(), kUntouched)}, second = first;
  run(first, second);
  EXPECT_TRUE(Identical(second.All(), first.All()));
  return first;
}

// These exports take neither a limit nor an iteration counter, so iterations stays at -1 in the
// outcome.
Outcome Fit(const Model& model, const Data& data, const Reals& start) {
  return InBothConventions(data, start, [&](Outcome& a, Outcome& b) {
    a.status = QvmFunc130(data.x.data(), data.y.data(), a.bestFit.data(), Count(data.x),
                          model.asCdecl, a.params.data(), Count(start), &a.mse);
    b.status = QvmFunc339(data.x.data(), data.y.data(), b.bestFit.data(), Count(data.x),
                          model.asStdcall, b.params.data(), Count(start), &b.mse);
  });
}

Outcome FitWithLimit(const Model& model, const Data& data, const Reals& start, int32_t limit) {
  return InBothConventions(data, start, [&](Outcome& a, Outcome& b) {
    a.status = QvmFunc131(data.x.data(), data.y.data(), a.bestFit.data(), Count(data.x), limit,
                          model.asCdecl, a.params.data(), Count(start), &a.mse);
    b.status = QvmFunc338(data.x.data(), data.y.data(), b.bestFit.data(), Count(data.x), limit,
                          model.asStdcall, b.params.data(), Count(start), &b.mse);
  });
}

Outcome FitWeighted(const Model& model, const Data& data, const Reals& start,
                    const Reals& weights = {}, int32_t limit = 1000) {
  // An empty vector becomes a null pointer, which is how the export is told that there are no
  // weights.
  const double* w = weights.empty() ? nullptr : weights.data();
  return InBothConventions(data, start, [&](Outcome& a, Outcome& b) {
    a.status = QvmFunc374(data.x.data(), data.y.data(), w, a.bestFit.data(), Count(data.x), limit,
                          model.asCdecl, a.params.data(), Count(start), &a.mse, &a.iterations);
    b.status = QvmFunc375(data.x.data(), data.y.data(), w, b.bestFit.data(), Count(data.x), limit,
                          model.asStdcall, b.params.data(), Count(start), &b.mse, &b.iterations);
  });
}

TEST(LevenbergMarquardt, RecoversParametersOfAnySize) {
  const struct {
    const char* name;
    Model model;
    double dx;
    Reals truth, start;
  } cases[] = {
      {"growth", kModel<Growth>, 0.1, {2, 1.5}, {1, 1}},
      {"small data", kModel<Growth>, 1, {0.002, -0.3}, {0.001, -1}},
      {"nanoseconds", kModel<Decay>, 1e-9, {2000, 3.3e-9}, {1000, 1e-9}},
      {"picoamperes over megahertz", kModel<Saturation>, 1e6, {3e-12, 4e6}, {1e-12, 9e6}},
      {"rational", kModel<Saturation>, 1, {30, 4}, {10, 1}},
      {"peak", kModel<Peak>, 0.5, {5, 5.2, 1, 2}, {4, 4.5, 1.5, 0}},
      {"narrow peak", kModel<Peak>, 5e-10, {5e4, 5.2e-9, 1e-9, 2e3}, {4e4, 4.5e-9, 1.5e-9, 1e3}},
      {"first trial is NaN", kModel<Logarithm>, 1, {0.01}, {1}},
      {"start at zero", kModel<Line>, 1, {1e4, 5}, {9000, 0}},
      {"tiny and bounded by zero", kModel<Root>, 1e4, {4e-9, 1}, {1e-9, 2}},
      {"idle parameter stays", kModel<IgnoresSecond>, 1, {1, 7, 2, 3}, {5, 7, 5, 5}},
  };
  // The idle parameter has 7 as both start and truth, so the loop over the parameters also proves
  // that the fit did not move it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Data data = Sample(c.model, c.truth, c.dx);
    const Outcome fit = Fit(c.model, data, c.start);
    ASSERT_EQ(fit.status, 0);
    for (int j = 0; j < Count(c.truth); ++j) EXPECT_TRUE(Near(fit.params[j], c.truth[j], 1e-6));
    EXPECT_TRUE(Near(fit.bestFit, data.y, 1e-6));
  }
}

TEST(LevenbergMarquardt, EndsSoonWhenRestartedFromItsResult) {
  // By hand: the means are 2 and 5.2, the slope is 21 / 10 = 2.1 and the intercept 5.2 - 4.2 = 1.
  // The squared residuals add up to 0.7, and dividing by the 5 points, not by the 3 degrees of
  // freedom, gives 0.14.
  const Data data{{0, 1, 2, 3, 4}, {1, 3, 5, 8, 9}};
  Reals params = {1, 1};
  for (int round = 0; round < 5; ++round) {
    const Outcome fit = FitWeighted(kModel<Line>, data, params);
    ASSERT_EQ(fit.status, 0);
    EXPECT_LT(fit.iterations, 30);
    EXPECT_TRUE(Near(fit.params, {1, 2.1}, 1e-7));
    EXPECT_TRUE(Near(fit.mse, 0.14, 1e-12));
    // Each round starts where the last one stopped, when hardly any improvement is left to find
    // and a loose stopping rule could go on for long.
    params = fit.params;
  }
  // With exact data and the true parameters as start, the one step that finds nothing to gain is
  // still counted.
  EXPECT_EQ(FitWeighted(kModel<Line>, Sample(kModel<Line>, {1, 2}), {1, 2}).iterations, 1);
}

TEST(LevenbergMarquardt, WeightsCountByMagnitudeAndZeroDropsAPoint) {
  // As the unweighted points (0, 1), (1, 2), (1, 2), (2, 5).
  const Data data{{0, 1, 7, 2}, {1, 2, kNan, 5}};
  // The line is 0.5 + 2x. The dropped point still gets a fitted value, 0.5 + 14 = 14.5, and its
  // NaN must not reach the sums. The weighted squares are 0.25 + 2 * 0.25 + 0 + 0.25 = 1, and 1 /
  // 4 = 0.25.
  const Outcome fit = FitWeighted(kModel<Line>, data, {3, 3}, {1, -2, 0, 1});
  ASSERT_EQ(fit.status, 0);
  EXPECT_TRUE(Near(fit.bestFit, {0.5, 2.5, 14.5, 4.5}, 1e-8));
  EXPECT_TRUE(Near(fit.mse, 0.25, 1e-12));

  const Data noisy = Sample(kModel<Decay>, {5, 4}, 1, 0.1);
  const Outcome plain = FitWeighted(kModel<Decay>, noisy, {1, 1});
  // Weights that are all zero act as no weights at all, down to identical results, instead of
  // dropping every point.
  EXPECT_TRUE(Identical(FitWeighted(kModel<Decay>, noisy, {1, 1}, Reals(21)).All(), plain.All()));
  EXPECT_TRUE(Identical(Fit(kModel<Decay>, noisy, {1, 1}).bestFit, plain.bestFit));
  EXPECT_TRUE(
      Near(FitWeighted(kModel<Decay>, noisy, {1, 1}, Reals(21, 1e-20)).params, plain.params, 1e-4));
}

TEST(LevenbergMarquardt, ReportsItsIterationLimit) {
  const Data data = Sample(kModel<Line>, {1, 2}, 1, 0.5);
  // With no iteration allowed, the best fit is still evaluated at the start: 5 + 0 * x is 5
  // everywhere.
  const Outcome none = FitWithLimit(kModel<Line>, data, {5, 0}, 0);
  EXPECT_EQ(none.status, -20062);
  EXPECT_TRUE(Identical(none.bestFit, Reals(21, 5)));

  // The model is linear in its parameters, so a single step already comes close to the solution
  // even though the run ends with the limit status.
  const Outcome one = FitWithLimit(kModel<Line>, data, {5, 5}, 1);
  EXPECT_EQ(one.status, -20062);
  EXPECT_TRUE(Near(one.bestFit, data.y, 0.05));

  // At the limit this export hands back the parameters and the count but leaves bestFit and mse
  // alone, unlike the one behind FitWithLimit, which filled bestFit above.
  const Outcome weighted = FitWeighted(kModel<Line>, data, {5, 5}, {}, 1);
  EXPECT_EQ(weighted.status, -20062);
  EXPECT_EQ(weighted.iterations, 1);
  EXPECT_TRUE(Identical(weighted.params, one.params));
  EXPECT_EQ(weighted.bestFit[0], kUntouched);
  EXPECT_EQ(weighted.mse, kUntouched);

  // The count includes the step that ends the run, and a last step that changes little is no error.
  const Outcome full = FitWeighted(kModel<Line>, data, {5, 5}, {}, -7);
  EXPECT_TRUE(
      Identical(FitWeighted(kModel<Line>, data, {5, 5}, {}, full.iterations).All(), full.All()));
  EXPECT_EQ(FitWithLimit(kModel<Line>, data, {full.params[0] + 1e-5, full.params[1]}, 1).status, 0);
}

// Found by the fuzzer. One far point, and exp(p0) underflows: rejections and tiny gains alternate.
TEST(LevenbergMarquardt, SlowCreepingIsGivenUpUnlessTheCallerSetsTheLimit) {
  // At x = 1.6e6 the cube is about 4.1e18, so with the starting p[3] = 1 this point outweighs all
  // the others until p[3] has nearly vanished.
  const Data data{{32, 0, 0, -0.25, -32, 1.6e6, 32, -1, -0.5},
                  {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3}};
  const Reals start{-0.5, 0.5, 0, 1};

  // Without a limit from the caller the run stops by itself with the limit status, yet it still
  // writes the mse. A limit that the caller passes is used up in full, even at 20001.
  const Outcome fit = Fit(kModel<Cubic>, data, start);
  EXPECT_EQ(fit.status, -20062);
  EXPECT_NE(fit.mse, kUntouched);
  EXPECT_EQ(FitWeighted(kModel<Cubic>, data, start, {}, 20'001).iterations, 20'001);
}

TEST(LevenbergMarquardt, WritesOptionalOutputsOnlyInTheirCombinations) {
  // Two points and two parameters leave no residual, so a best fit that is written must equal y. p
  // carries over from call to call, so the later fits start at the solution.
  const Reals x = {0, 1}, y = {1, 3};
  Reals p = {1, 1}, bestFit(2, kUntouched);
  double mse = kUntouched;
  const QvmCdeclModel line = AsCdecl<Line>;
  EXPECT_EQ(QvmFunc130(x.data(), y.data(), bestFit.data(), 2, line, p.data(), 2, nullptr), 0);
  EXPECT_EQ(QvmFunc130(x.data(), y.data(), nullptr, 2, line, p.data(), 2, &mse), 0);
  // The pair is not symmetric in this export: an mse without a bestFit stays unwritten, while a
  // bestFit without an mse is filled by the last call.
  EXPECT_EQ(
      QvmFunc374(x.data(), y.data(), nullptr, nullptr, 2, -1, line, p.data(), 2, &mse, nullptr), 0);
  EXPECT_EQ(bestFit[0], kUntouched);
  EXPECT_EQ(mse, kUntouched);
  EXPECT_EQ(QvmFunc374(x.data(), y.data(), nullptr, bestFit.data(), 2, -1, line, p.data(), 2,
                       nullptr, nullptr),
            0);
  EXPECT_TRUE(Near(bestFit, y, 1e-12));
}

TEST(LevenbergMarquardt, RefusesWhatItCannotStartFrom) {
  // Root has two parameters, so one point is too few, and so are two points of which one has
  // weight 0.
  const struct {
    Data data;
    Reals start, weights;
    QvmStatus expected;
  } cases[] = {
      {{}, {1, 1}, {}, -20003},
      {{{1}, {1}}, {1, 1}, {}, -20037},
      {{{1}, {1}}, {}, {}, -20003},
      {{{1, 2}, {1, 2}}, {1, 1}, {1, 0}, -20037},
      {{{1, 2}, {1, 2}}, {1, 1}, {1, kNan}, -20068},
      {{{1, 2}, {1, 2}}, {1, 1}, {kInfinity, 1}, -20068},
      {{{1, 2}, {1, kNan}}, {1, 1}, {}, -20068},
      {{{1, 2}, {1, 2}}, {0, 1}, {}, -20068},  // no derivative there
  };
  for (const auto& c : cases) {
    const Outcome fit = FitWeighted(kModel<Root>, c.data, c.start, c.weights);
    EXPECT_EQ(fit.status, c.expected) << "case " << &c - cases;
    // The counter is set to 0 even on refusal, as it began at -1, while the parameters and the mse
    // keep their values.
    EXPECT_EQ(fit.iterations, 0);
    EXPECT_EQ(fit.mse, kUntouched);
    EXPECT_TRUE(Identical(fit.params, c.start));
  }
}

}  // namespace
}  // namespace quolsar
