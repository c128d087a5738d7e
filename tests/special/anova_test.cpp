// The analyses of variance, against sums of squares formed by projection.
#include <quolsar/quolsar.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "support/arrays.h"

namespace quolsar {
namespace {

using Labels = std::vector<int32_t>;

struct OneWay {
  // The count of observations is taken from the data, while the number of levels is passed
  // separately so that a test can state a wrong one.
  OneWay(const Reals& y, const Labels& level, int32_t levels)
      : status(QvmFunc6(y.data(), level.data(), Count(y), levels, &ssBetween, &msBetween, &f, &p,
                        &ssWithin, &msWithin, &ssTotal)) {}

  double ssBetween = kUntouched, msBetween = kUntouched, f = kUntouched, p = kUntouched;
  double ssWithin = kUntouched, msWithin = kUntouched, ssTotal = kUntouched;
  // This has to stay the last member. Members are initialised in order of declaration, so the
  // sentinels above are in place before the call in the constructor overwrites them; declared
  // earlier, the call's results would be lost to the sentinels.
  QvmStatus status;
};

// Shuffled observations with arbitrary labels and a large offset.
struct Design {
  // The number of observations is the replicates times the product of the level counts, so the
  // design is balanced until a test spoils it. The label lists are sized from `levels`, which is
  // declared before them.
  Design(const Labels& levelCounts, int32_t replicates)
      : levels(levelCounts), perCell(replicates), labels(levels.size()) {
    int32_t count = perCell;
    for (const int32_t levelCount : levels) count *= levelCount;
    y = RandomNormals(count);
    for (int32_t i = 0; i < count; ++i) {
      y[i] += 1e6;
      // Multiplying by 11 modulo the count visits every index once as long as 11 does not divide
      // the count, so the cells come in scattered order but are filled equally.
      int32_t cell = i * 11 % count;
      // The digits of the index give the level of each factor, and what is left over is the
      // replicate. With 3 and 4 levels and three replicates, i = 1 gives 11: level 2 of A and
      // level 3 of B, labelled -34 and -71. The labels are thus neither consecutive, ordered nor
      // all positive.
      for (size_t f = 0; f < levels.size(); cell /= levels[f++])
        labels[f].push_back(40 - 37 * (cell % levels[f]));
    }
  }

  // Bit 2 of `model` (bit 1 with two factors) makes A random, and so on.
  QvmStatus Analyse(int model) {
    Labels n = levels;
    // A negative level count tells the export that the factor is random. The signs go on a copy,
    // so `levels` stays positive for the projection.
    for (size_t f = 0; f < n.size(); ++f) n[f] *= (model >> (n.size() - 1 - f)) % 2 ? -1 : 1;
    // There are 2^k rows for k factors, one for each effect and one for the error, with four
    // columns each: 16 entries for two factors and 32 for three. The p-values lack one for the
    // error row.
    table.assign(4 << n.size(), kUntouched);
    p.assign((1 << n.size()) - 1, kUntouched);
    if (n.size() == 2) {
      return QvmFunc7(y.data(), labels[0].data(), labels[1].data(), Count(y), perCell, n[0], n[1],
                      table.data(), &p[0], &p[1], &p[2]);
    }
    return QvmFunc8(y.data(), labels[0].data(), labels[1].data(), labels[2].data(), Count(y),
                    perCell, n[0], n[1], n[2], table.data(), &p[0], &p[1], &p[2], &p[3], &p[4],
                    &p[5], &p[6]);
  }

  Labels levels;
  int32_t perCell;
  std::vector<Labels> labels;
  Reals y, table, p;
};

struct Variation {
  double sumOfSquares, df;
};

// Sweeps each effect in turn out of the residuals: its part is their mean over each of its cells.
std::map<std::string, Variation> Project(const Design& design) {
  std::map<std::string, Variation> result;
  std::vector<long double> residuals(design.y.begin(), design.y.end());
  // The offset goes before any mean is formed, so the sweeps work on small numbers and keep their
  // digits.
  for (long double& residual : residuals) residual -= 1e6;
  // The error starts with one degree of freedom per observation and gives up those of each effect,
  // the mean included. For 3 by 4 levels and three replicates, 36 - 1 - 2 - 3 - 6 leaves 24.
  Variation error{0, 1.0 * Count(design.y)};
  // The order matters: main effects must be swept out before their interactions, or an
  // interaction's cell means would still contain them. The empty name stands for the grand mean.
  for (const std::string effect : {"", "A", "B", "C", "AB", "AC", "BC", "ABC"}) {
    // Every name with a C in it ends in C, so this drops all effects of the third factor at once.
    if (design.levels.size() == 2 && effect.ends_with('C')) continue;
    // Observations are grouped by their labels for the factors in the effect. The grand mean has
    // an empty key and therefore a single cell.
    std::map<Labels, std::vector<int32_t>> cells;
    for (int32_t i = 0; i < Count(design.y); ++i) {
      Labels cell;
      for (const char factor : effect) cell.push_back(design.labels[factor - 'A'][i]);
      cells[cell].push_back(i);
    }
    // The product over the factors starts at 1, which is already the right number for the grand
    // mean.
    Variation& variation = result[effect] = {0, 1};
    for (const char factor : effect) variation.df *= design.levels[factor - 'A'] - 1;
    for (const auto& [cell, members] : cells) {
      long double mean = 0;
      for (const int32_t i : members) mean += residuals[i] / Count(members);
      for (const int32_t i : members) residuals[i] -= mean;
      variation.sumOfSquares += mean * mean * Count(members);
    }
    error.df -= variation.df;
  }
  // What no effect explains is the error, so this must wait until all sweeps are done.
  for (const long double residual : residuals) error.sumOfSquares += residual * residual;
  result["error"] = error;
  return result;
}

// `denominators` names what each effect is tested against, or "none".
void ExpectTable(const Design& design, const std::string& effects,
                 const std::string& denominators) {
  const auto variations = Project(design);
  std::istringstream effectNames(effects), denominatorNames(denominators);
  std::string effect, denominator;
  for (int row = 0; effectNames >> effect; ++row) {
    SCOPED_TRACE(effect);
    const auto [sum, df] = variations.at(effect);
    double f = 0;
    // The list of denominators is one name shorter than that of the effects. The last row, which
    // serves as the error, thus finds no name and expects F = 0 and no p-value.
    if (denominatorNames >> denominator) {
      // An effect that has nothing to be tested against is reported with -1 for both F and p.
      double p = f = -1;
      if (denominator != "none") {
        const Variation against = variations.at(denominator);
        f = sum / df / (against.sumOfSquares / against.df);
        // The upper tail of F is an incomplete beta function of this argument, which equals 1 at F
        // = 0 and falls towards 0 as F grows.
        const double x = against.df / (against.df + df * f);
        p = QvmFunc307(against.df / 2, df / 2, &x);
      }
      EXPECT_NEAR(design.p[row], p, 1e-11);
    }
    const double expected[] = {sum, df, sum / df, f};
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(Near(design.table[4 * row + c], expected[c], 1e-11));
  }
}

// The groups are 1, 2, 3 and 5, 7 with means 2 and 6 around 3.6, so the sum between them is 3 *
// 2.56 + 2 * 5.76 = 19.2 and that within is 2 + 2. With 1 and 3 degrees of freedom F is 19.2 / (4
// / 3) = 14.4. An offset of 1e9 would swamp these if raw squares were subtracted.
TEST(OneWayAnova, IsExactOnSmallIntegersWhateverTheirOffset) {
  for (const double offset : {0.0, 1e9}) {
    Reals y = {1, 5, 2, 7, 3};
    for (double& value : y) value += offset;
    const OneWay r(y, {10, -3, 10, -3, 10}, 2);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(Near({r.ssBetween, r.msBetween, r.ssWithin, r.msWithin, r.ssTotal, r.f},
                     {19.2, 19.2, 4, 4.0 / 3, 23.2, 14.4}, 1e-15));
    double tail;  // F(1, df) is the square of t(df)
    QvmFunc181(-std::sqrt(14.4), 3, &tail);
    EXPECT_NEAR(r.p, 2 * tail, 1e-14);
  }
}

TEST(OneWayAnova, DegenerateDataAreNoError) {
  const Labels level = {0, 0, 0, 1, 1, 1};
  // Although 0.1 is not exact in binary, the total must be exactly 0, and F is then 0 / 0.
  const OneWay constant(Reals(6, 0.1), level, 2);
  EXPECT_EQ(constant.status, 0);
  EXPECT_TRUE(Identical({constant.ssTotal, constant.f, constant.p}, {0, kNan, kNan}));

  // However the sum of squares within the groups rounds, the difference is certain.
  for (const double b : RandomReals(20))
    EXPECT_NEAR(OneWay({2, 2, 2, b, b, b}, level, 2).p, 0, 1e-15) << b;
}

// The labels hold three distinct values among five observations. One level leaves nothing to
// compare and five leave no error; claiming two meets an unexpected third label, and claiming four
// leaves a level without data.
TEST(OneWayAnova, RefusesCountsThatDoNotFitTheLabels) {
  const Reals y = {1, 2, 3, 4, 5};
  const Labels level = {7, 8, 9, 7, 8};
  EXPECT_EQ(OneWay({}, {}, 1).status, -20003);
  for (const auto& [levels, status] :
       {std::pair{1, -20042}, {5, -20042}, {2, -20043}, {4, -20044}}) {
    const OneWay r(y, level, levels);
    EXPECT_EQ(r.status, status);
    EXPECT_EQ((Reals{r.msBetween, r.f, r.p, r.ssWithin, r.msWithin}), Reals(5, kUntouched));
  }
}

TEST(TwoWayAnova, EveryModelMatchesTheProjections) {
  // Indexed by model: bit 1 makes A random and bit 0 makes B random. A random factor puts the
  // interaction under the other factor, so with only B random it is A that is tested against AB.
  const char* const denominators[] = {"error error error", "AB error error", "error AB error",
                                      "AB AB error"};
  Design design({3, 4}, 3);
  for (int model = 0; model < 4; ++model) {
    SCOPED_TRACE(model);
    ASSERT_EQ(design.Analyse(model), 0);
    ExpectTable(design, "A B AB error", denominators[model]);
  }
}

// With one observation per cell the error has no degrees of freedom. Random factors are refused,
// and with fixed ones the interaction serves as the denominator while its own row stays 0.
TEST(TwoWayAnova, WithoutReplicatesTheInteractionIsTheError) {
  Design design({3, 4}, 1);
  EXPECT_EQ(design.Analyse(1), -20048);
  ASSERT_EQ(design.Analyse(0), 0);
  EXPECT_EQ(Reals(design.table.begin() + 8, design.table.begin() + 12), Reals(4, 0));
  EXPECT_EQ(design.p[2], 0);
  // Removing the empty interaction row moves the error row into its place, where it is compared
  // with the projection's AB. This comes after the check that the row holds zeros.
  design.table.erase(design.table.begin() + 8, design.table.begin() + 12);
  ExpectTable(design, "A B AB", "AB AB");
}

TEST(ThreeWayAnova, EveryModelMatchesTheProjections) {
  // Indexed by model with A, B and C as bits 2, 1 and 0. An effect has no exact denominator when
  // both other factors are random: model 3 gives "none" for A, and model 7 for all three main
  // effects.
  const char* const denominators[] = {
      "error error error error error error error", "AC    BC    error ABC   error error error",
      "AB    error BC    error ABC   error error", "none  BC    BC    ABC   ABC   error error",
      "error AB    AC    error error ABC   error", "AC    none  AC    ABC   error ABC   error",
      "AB    AB    none  error ABC   ABC   error", "none  none  none  ABC   ABC   ABC   error",
  };
  Design design({3, 5, 4}, 2);
  for (int model = 0; model < 8; ++model) {
    SCOPED_TRACE(model);
    ASSERT_EQ(design.Analyse(model), 0);
    ExpectTable(design, "A B C AB AC BC ABC error", denominators[model]);
  }
}

TEST(BalancedAnova, RefusesBadDesignsAndWritesNothing) {
  // The design is taken by value, so each fault is applied to a fresh copy of the good one and
  // cannot affect the next call.
  const auto expectStatus = [](Design design, QvmStatus status, void (*spoil)(Design&) = nullptr) {
    if (spoil) spoil(design);
    EXPECT_EQ(design.Analyse(0), status);
    EXPECT_EQ(design.table, Reals(design.table.size(), kUntouched));
    EXPECT_EQ(design.p, Reals(design.p.size(), kUntouched));
  };
  for (const Labels& levels : {Labels{2, 3}, Labels{2, 3, 2}}) {
    const Design good(levels, 2);
    expectStatus(good, -20045, [](Design& d) { d.y.pop_back(); });
    // The product of levels and replicates grows by a multiple of 2^32, so in 32-bit arithmetic it
    // would still match.
    expectStatus(good, -20045, [](Design& d) { d.levels[1] += 1 << 30; });  // wraps to the count
    // This value has no positive counterpart in 32 bits, so taking the sign off must not overflow.
    expectStatus(good, -20045, [](Design& d) { d.levels[0] = INT32_MIN; });
    // The product 1 * 6 equals 2 * 3, so the check of the count passes and the single level is
    // what gets reported.
    expectStatus(good, -20042, [](Design& d) { d.levels[0] = 1, d.levels[1] = 6; });
    expectStatus(good, -20043, [](Design& d) { d.labels.back().back() = 1000; });
    // The first observation has label 40, and 3 is the other level of A. The set of labels stays
    // valid, but one cell gains an observation and another loses one.
    expectStatus(good, -20047, [](Design& d) { d.labels[0][0] = 3; });
  }
  expectStatus(Design({2, 3}, 0), -20044);
  expectStatus(Design({2, 3, 1}, 1), -20166);
}

}  // namespace
}  // namespace quolsar
