// Goodness of fit, and the removal of points.
#include <quolsar/quolsar.h>

#include <cmath>

#include "support/arrays.h"

namespace quolsar {
namespace {

using Indices = std::vector<int32_t>;

// The sum of squared errors, R-square and the root mean squared error.
Reals Goodness(const Reals& y, const Reals& f, const Reals& w, int32_t dof) {
  Reals out(3);
  // EXPECT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(QvmFunc284(y.data(), f.data(), w.empty() ? nullptr : w.data(), Count(y), dof, &out[0],
                       &out[1], &out[2]),
            0);
  return out;
}

TEST(GoodnessOfFit, MatchesItsDefinitionAtAnyOffset) {
  for (const double c : {0.0, 1.7e9}) {
    const Reals y = {c + 1, c + 2, c + 4, c + 5}, f = {c + 1.5, c + 2, c + 3, c + 5.5};
    // The squared errors 0.25, 0, 1 and 0.25 add up to 1.5. About the mean of 3 the squares of y
    // add up to 10, so R-square is 1 - 0.15, and the last value is the root of 1.5 / 3.
    EXPECT_TRUE(Near(Goodness(y, f, {}, 3), {1.5, 0.85, std::sqrt(0.5)}, 1e-15));
    // With 0 degrees of freedom given, the divisor is 2, which is n - 2 here.
    EXPECT_TRUE(Near(Goodness(y, f, {}, 0), {1.5, 0.85, std::sqrt(0.75)}, 1e-15));
    // Weights keep their sign here: 1 + 0 + 4 - 0.25 = 4.75. The total 16 + 2 + 4 - 4 = 18 is
    // taken about the unweighted mean of 3.
    EXPECT_TRUE(
        Near(Goodness(y, f, {4, 2, 4, -1}, 1), {4.75, 1 - 4.75 / 18, std::sqrt(4.75)}, 1e-15));
  }
}

TEST(GoodnessOfFit, DegenerateDataAndErrors) {
  EXPECT_TRUE(Identical(Goodness({3, 3}, {3, 3}, {}, 1), {0, 1, 0}));
  // Constant y has a total of zero, which gives infinity unless the fit is exact, as above. The
  // divisor n - 2 is zero as well.
  EXPECT_TRUE(Identical(Goodness({3, 3}, {3, 5}, {}, 0), {4, kInfinity, kInfinity}));
  const double y[2] = {};
  double out;
  EXPECT_EQ(QvmFunc284(y, y, nullptr, 1, 1, &out, &out, &out), -20006);
  EXPECT_EQ(QvmFunc284(y, y, nullptr, 2, 2, &out, &out, &out), -20052);
}

struct Points {
  Reals x = {1, 2, 3, 4, 5, kNan}, y = {50, 40, 30, 20, 10, 30}, w = {0, 1, 2, 3, 4, 5};
  int32_t n = 6;

  void ExpectFront(const Indices& kept) const {
    const Points original;
    for (int i = 0; i < Count(kept); ++i) {
      const int from = kept[i];
      EXPECT_TRUE(Identical({x[i], y[i], w[i]},
                            Reals{original.x[from], original.y[from], original.w[from]}));
    }
  }
};

const Indices kAll = {0, 1, 2, 3, 4, 5};

TEST(PointRemoval, ByIndex) {
  // An index given twice removes its point once, and all points may go. One bad index refuses the
  // whole call, even beside a good one.
  const struct {
    Indices indices, kept;
    QvmStatus expected;
  } cases[] = {{{4, 0, 4}, {1, 2, 3, 5}, 0},
               {kAll, {}, 0},
               {{0, 6}, {}, -20017},
               {{-1}, {}, -20017},
               {{}, {}, -20003}};
  for (const auto& c : cases) {
    Points p;
    EXPECT_EQ(
        QvmFunc296(p.x.data(), p.y.data(), p.w.data(), &p.n, c.indices.data(), Count(c.indices)),
        c.expected);
    // A refused call sets n to 0 but leaves the arrays as they were.
    EXPECT_EQ(p.n, Count(c.kept));
    p.ExpectFront(c.expected == 0 ? c.kept : kAll);
  }
}

TEST(PointRemoval, ByRangeKeepsTheOpenInterval) {
  // The bounds may come in either order, and a value equal to a bound is removed, as y = 30 is in
  // the second case. The point whose x is NaN stays when x is tested. The NaN after the first two
  // bounds is ignored.
  const struct {
    int32_t mode;
    Reals range;
    Indices kept, removed;
  } cases[] = {
      {QvmRangeOfX, {5, 1, kNan}, {1, 2, 3, 5}, {0, 4}},
      {QvmRangeOfY, {-kInfinity, 30}, {3, 4}, {0, 1, 2, 5}},
      {QvmRangeOfXAndY, {1, 9, 60, 20}, {1, 2, 5}, {0, 3, 4}},
  };
  for (const auto& c : cases) {
    Points p;
    Indices removed(c.removed.size());
    int32_t count = Count(removed);
    ASSERT_EQ(QvmFunc297(p.x.data(), p.y.data(), p.w.data(), &p.n, c.mode, c.range.data(),
                         Count(c.range), removed.data(), &count),
              0);
    EXPECT_EQ(p.n, Count(c.kept));
    EXPECT_EQ(count, Count(c.removed));
    EXPECT_EQ(removed, c.removed);
    p.ExpectFront(c.kept);
  }
}

TEST(PointRemoval, RangeErrorsWriteOnlyTheCounts) {
  const struct {
    int32_t mode;
    Reals range;
    QvmStatus expected;
    int32_t n;
  } cases[] = {{3, {}, -20003, 0},
               {3, {1}, -20061, 0},
               {0, {1}, -20006, 0},
               {2, {1}, -20069, 0},
               {2, {1, 2, 3}, -20069, 0},
               {1, {1, kNan}, -20068, 0},
               {2, {1, 2, kNan, 4}, -20068, 0},
               {1, {1, 5}, -20010, 4}};
  for (const auto& c : cases) {
    Points p;
    // count goes in as the room in removed. In the last case x between 1 and 5 keeps four points
    // and removes two, but there is room for one index, so the counts are written and the points
    // stay.
    int32_t removed = -1, count = 1;
    EXPECT_EQ(QvmFunc297(p.x.data(), p.y.data(), p.w.data(), &p.n, c.mode, c.range.data(),
                         Count(c.range), &removed, &count),
              c.expected);
    EXPECT_EQ(p.n, c.n);
    EXPECT_EQ(count, 6 - c.n);
    EXPECT_EQ(removed, -1);
    p.ExpectFront(kAll);
  }
}

}  // namespace
}  // namespace quolsar
