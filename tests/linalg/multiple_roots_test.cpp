// Polynomial roots with multiplicities, and the stages that find and refine them.
#include "linalg/roots/multiple_roots.h"

#include <quolsar/quolsar.h>

#include <numeric>

#include "linalg/matrices.h"
#include "linalg/polynomials.h"
#include "linalg/roots/multiplicity_structure.h"
#include "linalg/roots/polynomial_basics.h"
#include "linalg/roots/polynomial_gcd.h"
#include "linalg/roots/quadratic.h"
#include "linalg/roots/root_refinement.h"
#include "linalg/roots/weighted_least_squares.h"

namespace quolsar {
namespace {

using Counts = std::vector<int32_t>;

Complexes Repeated(const Complexes& roots, const Counts& multiplicities) {
  Complexes all;
  // A multiplicity of zero drops its root, which lets one list of roots serve polynomials of
  // several degrees.
  for (size_t i = 0; i < roots.size(); ++i) all.insert(all.end(), multiplicities[i], roots[i]);
  return all;
}

// The number of runs of equal values.
int CountRuns(Complexes roots) { return std::unique(roots.begin(), roots.end()) - roots.begin(); }

template <class T>
Complexes RootsOf(const std::vector<T>& c, QvmStatus expected = 0) {
  // One slot for each root of the nominal degree; c must not be empty, or the size would wrap. The
  // filler shows which slots the call left alone.
  Complexes roots(c.size() - 1, Complex{kUntouched});
  EXPECT_EQ(ExportFor<T>(QvmFunc299, QvmFunc300)(c.data(), Count(c), roots.data()), expected);
  return roots;
}

template <class T>
Complexes RootsOfReal(const Reals& c, QvmStatus expected = 0) {
  // Converting the coefficients lets the real and the complex export share one table of cases.
  std::vector<T> converted;
  for (const double value : c) converted.push_back(T{value});
  return RootsOf(converted, expected);
}

// The multiplicities run parallel to refined, whose length may differ from that of roots, as the
// two stages report separate counts.
struct Refinement {
  Complexes roots, refined;
  Counts multiplicities;
};

template <class T>
Refinement SortAndRefine(const std::vector<T>& c) {
  // The degree bounds the number of distinct roots, so the buffers start at that size and are cut
  // to the reported counts afterwards.
  Refinement r{Complexes(c.size() - 1), Complexes(c.size() - 1), Counts(c.size() - 1)};
  int32_t count = 0, refinedCount = 0;
  EXPECT_EQ(PolynomialMultipleRoots(c.data(), Count(c), 1, -1, r.roots.data(), &count,
                                    r.refined.data(), r.multiplicities.data(), &refinedCount),
            0);
  r.roots.resize(count);
  r.refined.resize(refinedCount);
  r.multiplicities.resize(refinedCount);
  return r;
}

template <class T>
class MultipleRoots : public testing::Test {};
TYPED_TEST_SUITE(MultipleRoots, RealAndComplex);

TYPED_TEST(MultipleRoots, LowDegreesComeFromFormulasWithZeroRootsLast) {
  // Coefficients run from the lowest power up, so {0, 0, -1, 1} is x³ - x², with roots 1, 0, 0.
  // Zero coefficients at the top lower the degree: {2, -3, 1, 0, 0} has two roots and leaves the
  // last two slots untouched. The cases with 1e±170 would overflow or underflow if the middle
  // coefficient were squared as it stands.
  const struct {
    Reals c;
    Complexes roots;
  } cases[] = {{{0, 0, -1, 1}, OnRealAxis({1, 0, 0})},
               {{0, 0, 0, 3}, OnRealAxis({0, 0, 0})},
               {{2, -3, 1, 0, 0}, OnRealAxis({2, 1, kUntouched, kUntouched})},
               {{0, 2, 3, 1}, OnRealAxis({-2, -1, 0})},
               {{1, -2, 1}, OnRealAxis({1, 1})},
               {{5, -2, 1}, {{1, 2}, {1, -2}}},
               {{2e-170, -3e-170, 1e-170}, OnRealAxis({2, 1})},
               {{2e170, -3e170, 1e170}, OnRealAxis({2, 1})},
               {{2e-200, -3, 1e200}, OnRealAxis({2e-200, 1e-200})}};
  for (const auto& [c, roots] : cases) EXPECT_TRUE(Near(RootsOfReal<TypeParam>(c), roots, 1e-15));
  // The smaller root is 1e400 times smaller than the larger, so it is checked by itself.
  EXPECT_TRUE(Near(RootsOfReal<TypeParam>({1, -1e200, 1})[1].re, 1e-200, 1e-15));
}

TEST(QuadraticRoots, TheLargerComesFirstAndTheSmallerDoesNotCancel) {
  // The discriminant 1e18 - 4 rounds to 1e18, so subtracting its root from 1e9 would give 0. The
  // product of the roots is 1, which gives 1e-9 instead.
  const double c[] = {1, -1e9, 1};
  Complexes roots(2);
  RealQuadraticRoots(c, roots.data());
  EXPECT_TRUE(Identical(roots, OnRealAxis({1e9, 1e-9})));
}

TYPED_TEST(MultipleRoots, AreRecognisedAndWrittenInRuns) {
  const struct {
    Complexes roots;
    Counts multiplicities;
    double tolerance;
  } cases[] = {{OnRealAxis({1}), {3}, 1e-14},
               {OnRealAxis({1, -2}), {2, 1}, 1e-14},
               {OnRealAxis({1, -2, 0}), {3, 1, 2}, 1e-14},
               {OnRealAxis({1e30, -2e30}), {3, 2}, 1e-13},
               {OnRealAxis({-3, -1, 1, 2}), {1, 2, 2, 1}, 1e-14},
               {OnRealAxis({1, -3, 2}), {2, 1, 1}, 1e-14},
               {OnCircle(3, 1), {1, 1, 1}, 1e-14},
               {OnCircle(3, 1), {2, 2, 2}, 1e-14},
               {{{1, 2}, {1, -2}, {-0.5, 0}}, {4, 4, 3}, 1e-13},
               {OnRealAxis({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Counts(10, 1), 1e-9},
               {OnRealAxis({1, 2, 3, 4}), {20, 15, 10, 5}, 1e-9}};
  for (const auto& [roots, multiplicities, tolerance] : cases) {
    const Complexes expected = Repeated(roots, multiplicities);
    const Complexes actual = RootsOf(WithRoots<TypeParam>(expected));
    EXPECT_TRUE(SameRoots(actual, expected, tolerance));
    // Copies of a multiple root must be exactly equal and adjacent, not merely close: the last
    // case has 50 roots in 4 runs. SameRoots reorders its own copy, so actual is still in the
    // order in which it was written.
    EXPECT_EQ(CountRuns(actual), Count(roots));
  }
}

TEST(MultipleComplexRoots, NeedNoConjugates) {
  const Complexes roots{{1, 2}, {0, -1}, {-0.5, 0.25}};
  for (const Counts& multiplicities : {Counts{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {4, 1, 3}}) {
    const Complexes expected = Repeated(roots, multiplicities);
    Complexes c = WithRoots<Complex>(expected);
    // A common factor leaves the roots where they are, but makes the leading coefficient neither
    // real nor 1.
    for (Complex& coefficient : c) coefficient *= Complex{3, -4};
    EXPECT_TRUE(SameRoots(RootsOf(c), expected, 1e-13));
  }
}

TYPED_TEST(MultipleRoots, ClustersOfSimpleRootsAreNotMerged) {
  Complexes lowpassPoles;  // Butterworth, order 6, cut off at a hundredth of the sampling rate
  for (int k = 0; k < 6; ++k) {
    // The angles run from 7π/12 to 17π/12, and those of k and 5 - k add up to 2π. The poles are
    // therefore conjugate pairs, as real coefficients require.
    const Complex s = FromPolar(std::tan(kPi / 100), kPi * (2 * k + 7) / 12);
    // This maps every pole to within 0.07 of 1, where six simple roots could pass for one multiple
    // root.
    lowpassPoles.push_back((Complex{1} + s) / (Complex{1} - s));
  }
  for (const Complexes& roots : {OnRealAxis({200, 201, 202, 203, 204}),
                                 OnRealAxis({100, 101, 102, 103, 104}), lowpassPoles}) {
    EXPECT_TRUE(SameRoots(RootsOf(WithRoots<TypeParam>(roots)), roots, 2e-5));
  }
}

TYPED_TEST(MultipleRoots, RefuseWhatIsNoPolynomial) {
  // A non-finite or huge coefficient, an all-zero polynomial and a nonzero constant each have
  // their own code. Higher zero coefficients do not hide a constant, as {5, 0, 0} shows.
  const std::pair<Reals, QvmStatus> cases[] = {
      {{1, kNan, 1}, -20063}, {{1, 1, kLargestDouble}, -20063},
      {{0, 0, 0}, -20111},    {{5, 0, 0}, -20021},
      {{0}, -20111},          {{5}, -20021}};
  for (const auto& [c, code] : cases) {
    const Complexes untouched(c.size() - 1, Complex{kUntouched});
    EXPECT_TRUE(Identical(RootsOfReal<TypeParam>(c, code), untouched));
  }
  EXPECT_EQ(ExportFor<TypeParam>(QvmFunc299, QvmFunc300)(nullptr, 0, nullptr), -20001);
}

TYPED_TEST(MultipleRoots, RefinementSortsThemAndGainsDigits) {
  const Complexes roots = OnRealAxis({4, 3, 2, 1, 0});
  const Counts multiplicities{5, 10, 15, 20, 2};
  const Refinement r = SortAndRefine(WithRoots<TypeParam>(Repeated(roots, multiplicities)));
  EXPECT_EQ(r.multiplicities, multiplicities);
  EXPECT_TRUE(Near(r.roots, roots, 1e-9));
  EXPECT_TRUE(Near(r.refined, roots, 1e-13));
}

TEST(RootRefinement, KeepsRealRootsReal) {
  const Complexes roots{{-3, 0}, {1, 2}, {1, -2}, {0.5, 0}};
  const Refinement r = SortAndRefine(WithRoots<double>(Repeated(roots, {2, 3, 3, 1})));
  ASSERT_TRUE(SameRoots(r.refined, roots, 1e-14));
  // The real roots -3 and 0.5 are expected at the two ends of the refined list, and their
  // imaginary parts must be exactly zero.
  EXPECT_EQ(r.refined.front().im, 0);
  EXPECT_EQ(r.refined.back().im, 0);
}

TEST(RootRefinement, ReportsAnIterationThatDoesNotConverge) {
  const Reals cube{1, -3, 3, -1};
  const int32_t multiplicity = 3;
  // The cube of 1e30 is still finite, while that of 1e200 overflows, so failure is tried with and
  // without overflow.
  for (const double start : {1e30, 1e200}) {
    Complex root{start};
    EXPECT_EQ(RefineRealMultipleRoots(cube.data(), 4, &root, &multiplicity, 1), -20062);
  }
}

TYPED_TEST(MultipleRoots, AFailedRefinementFallsBackOnEigenvalues) {
  // So ill-conditioned that every step is rounding noise, which now and then passes for
  // convergence.
  int fallbacks = 0;
  for (const double first : {100, 120, 140, 160, 180}) {
    // The first root stays 0 and the other eleven are consecutive integers from first.
    Reals roots(12);
    std::iota(roots.begin() + 1, roots.end(), first);
    const auto c = WithRoots<TypeParam>(OnRealAxis(roots));
    // Reversing puts the zero constant term last. Passing 12 of the 13 coefficients divides out
    // the root at 0, which leaves degree 11 and an 11 × 11 work matrix.
    std::vector<TypeParam> highestFirst(c.rbegin(), c.rend()), work(11 * 11);
    Complexes eigenvalues(12);
    ASSERT_EQ(PolynomialCompanionRoots(highestFirst.data(), 12, work.data(), eigenvalues.data()),
              0);

    const Refinement r = SortAndRefine(c);
    // A fallback is recognised by refined roots that equal the eigenvalues bit for bit, all with
    // multiplicity 1. The twelfth eigenvalue was never written and stands for the root at 0.
    fallbacks += Identical(r.refined, eigenvalues) && r.multiplicities == Counts(12, 1);
  }
  EXPECT_GT(fallbacks, 0);
}

TEST(MultiplicityStructure, ConjugatesMustBeAdjacentAndEquallyMultiple) {
  const Complexes roots{{2, 0}, {1, 1}, {1, -1}};
  EXPECT_TRUE(CheckConjugateMultiplicities(3, roots.data(), Counts{1, 2, 2}.data()));
  EXPECT_FALSE(CheckConjugateMultiplicities(3, roots.data(), Counts{2, 2, 1}.data()));
  // A count of 2 cuts off 1 - i, so 1 + i has no partner.
  EXPECT_FALSE(CheckConjugateMultiplicities(2, roots.data(), Counts{1, 1}.data()));
}

TEST(PolynomialGcd, RefinementConvergesFromARoughTriple) {
  // p = (x - 1)³ (x + 2)², w = (x - 1)² (x + 2), u = (x - 1)(x + 2), v = x + 4/5.
  const Reals p{1, 1, -5, -1, 8, -4}, derivative{1, 0.8, -3, -0.4, 1.6};
  // The triple packs w, u and v, highest power first, in 4 + 3 + 2 coefficients. It must satisfy p
  // = u·w and p'/5 = v·w, and starts up to 0.1 away from that.
  Reals triple{1, 0.05, -3.1, 2.1, 1, 0.9, -1.9, 1, 0.7};
  double residual = 1;
  ASSERT_EQ(RefineRealPolynomialGcd(p.data(), derivative.data(), {triple.data(), 5, 2}, &residual),
            0);
  EXPECT_TRUE(Near(triple, {1, 0, -3, 2, 1, 1, -2, 1, 0.8}, 1e-15));
  EXPECT_LT(residual, 1e-15);
}

TEST(PolynomialGcd, SubstitutionsConjugateAndReplaceAZeroPivot) {
  // The second pivot is zero and acts as 2 * kEpsilon, so the last unknown is 1. The first is then
  // (i - i·1) / 2i = 0.
  Complexes r{{0, 2}, {0, 1}, {}, {}}, b{{0, 1}, {2 * kEpsilon, 0}};
  ComplexRegularizedBackSubstitution({r.data(), 2, 2}, b.data());
  EXPECT_TRUE(Near(b, OnRealAxis({0, 1}), 0));
  // This solves with the conjugate transpose: -2i / -2i = 1, and then (2 * kEpsilon - i + i·1) /
  // (2 * kEpsilon) = 1.
  b = {{0, -2}, {2 * kEpsilon, -1}};
  ComplexRegularizedTransposeSubstitution({r.data(), 2, 2}, b.data());
  EXPECT_TRUE(Near(b, OnRealAxis({1, 1}), 0));
}

}  // namespace
}  // namespace quolsar
