// Analysis of variance from cell totals. Every observation is taken relative to the first, which
// changes no sum of squares but keeps an offset in the data from cancelling them.
#include "special/anova.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"
#include "special/distributions.h"

namespace quolsar {
namespace {

// Numbers a factor's labels in the order of their first appearance.
class Factor {
 public:
  Factor(const int32_t* labels, int32_t signedLevelCount)
      : labels_(labels), known_(std::abs(signedLevelCount)), isRandom_(signedLevelCount < 0) {}

  explicit operator bool() const { return static_cast<bool>(known_); }
  int32_t levelCount() const { return known_.size(); }
  bool isRandom() const { return isRandom_; }

  StatusCode FindLevel(int32_t observation, int32_t* level) {
    const int32_t label = labels_[observation];
    *level = static_cast<int32_t>(std::find(known_.data(), known_.data() + found_, label) -
                                  known_.data());
    if (*level == levelCount()) return status::FactorLevelOutOfRange;
    if (*level == found_) known_[found_++] = label;
    return status::Success;
  }

 private:
  const int32_t* labels_;
  WorkArray<int32_t> known_;
  int32_t found_ = 0;
  bool isRandom_;
};

struct Cell {
  double sum;
  int32_t count;
};

// The last factor's level varies fastest in the cell index.
StatusCode FillCells(const double* y, int32_t count, std::span<Factor> factors,
                     const WorkArray<Cell>& cells, double* sumOfSquares) {
  std::fill(cells.begin(), cells.end(), Cell{0, 0});
  *sumOfSquares = 0;
  for (int32_t i = 0; i < count; ++i) {
    const double value = y[i] - y[0];
    *sumOfSquares += Square(value);
    int32_t index = 0;
    for (Factor& factor : factors) {
      int32_t level;
      RETURN_IF_ERROR(factor.FindLevel(i, &level));
      index = index * factor.levelCount() + level;
    }
    cells[index].sum += value;
    ++cells[index].count;
  }
  return status::Success;
}

// A sum of squares that should be 0 may round to just below it, and as a denominator would then
// turn a certain effect into p = 1. A NaN stays.
double NotNegative(double sumOfSquares) { return std::max(sumOfSquares, 0.0); }

// A NaN ratio gives a NaN probability.
double UpperTailOfF(double f, int32_t df1, int32_t df2) {
  double lowerTail;
  FCdf(f, df1, df2, &lowerTail);
  return 1 - lowerTail;
}

// A source of variation is a set of factors, one bit for each. The empty set stands for the error.
using Source = unsigned;
constexpr Source kError = 0, kA = 1, kB = 2, kC = 4, kAB = kA | kB, kAC = kA | kC, kBC = kB | kC,
                 kABC = kAB | kC;

struct Variation {
  double MeanSquare() const { return sumOfSquares / df; }

  double sumOfSquares;
  int32_t df;
};

struct Decomposition {
  Variation of[kABC + 1];
  Source randomFactors;
};

bool Includes(Source source, size_t factor) { return (source >> factor) % 2 != 0; }

// Adds up the cells over the factors that are not kept, then sums total² / observations.
double SquareMarginalTotals(std::span<const Factor> factors, Source kept,
                            const WorkArray<Cell>& cells, int32_t count,
                            const WorkArray<double>& totals) {
  std::fill(totals.begin(), totals.end(), 0.0);
  int32_t totalCount = 1;
  for (int32_t cell = 0; cell < cells.size(); ++cell) {
    int32_t index = 0, rest = cell;
    totalCount = 1;
    for (size_t f = factors.size(); f-- > 0; rest /= factors[f].levelCount()) {
      if (!Includes(kept, f)) continue;
      index += totalCount * (rest % factors[f].levelCount());
      totalCount *= factors[f].levelCount();
    }
    totals[index] += cells[cell].sum;
  }
  double sum = 0;
  for (int32_t i = 0; i < totalCount; ++i) sum += Square(totals[i]);
  const int32_t observationsPerTotal = count / totalCount;
  return sum / observationsPerTotal;
}

// By inclusion and exclusion: SS(AB) = [AB] - [A] - [B] + [none], and so on.
Variation FindVariation(std::span<const Factor> factors, Source effect,
                        const double* squaredTotals) {
  double sum = 0;
  for (Source part = effect + 1; part-- > 0;) {
    if ((part & ~effect) != 0) continue;
    sum += std::popcount(effect ^ part) % 2 == 0 ? squaredTotals[part] : -squaredTotals[part];
  }
  int32_t df = 1;
  for (size_t f = 0; f < factors.size(); ++f) {
    if (Includes(effect, f)) df *= factors[f].levelCount() - 1;
  }
  return {NotNegative(sum), df};
}

StatusCode Decompose(const double* y, int32_t count, int32_t perCell, std::span<Factor> factors,
                     Decomposition* result) {
  WorkArray<Cell> cells(count / perCell);
  WorkArray<double> totals(count / perCell);
  if (!cells || !totals) return status::OutOfMemory;
  const Source all = (1u << factors.size()) - 1;
  result->randomFactors = 0;
  for (size_t f = 0; f < factors.size(); ++f) {
    if (!factors[f]) return status::OutOfMemory;
    if (factors[f].isRandom()) result->randomFactors |= 1u << f;
  }

  double sumOfSquares;
  RETURN_IF_ERROR(FillCells(y, count, factors, cells, &sumOfSquares));
  for (const Cell& cell : cells) {
    if (cell.count != perCell) return status::UnbalancedData;
  }

  double squaredTotals[kABC + 1];
  for (Source kept = 0; kept <= all; ++kept) {
    squaredTotals[kept] = SquareMarginalTotals(factors, kept, cells, count, totals);
  }
  for (Source effect = kA; effect <= all; ++effect) {
    result->of[effect] = FindVariation(factors, effect, squaredTotals);
  }
  result->of[kError] = {NotNegative(sumOfSquares - squaredTotals[all]), count - cells.size()};
  return status::Success;
}

double* WriteRow(const Variation& variation, double f, double* row) {
  *row++ = variation.sumOfSquares;
  *row++ = variation.df;
  *row++ = variation.MeanSquare();
  *row++ = f;
  return row;
}

// In the restricted mixed model an effect's expected mean square holds its interactions with the
// random factors outside it. With none of those it is tested against the error, with one against
// that interaction, and with two no single mean square will do. Returns the next row.
double* TestEffect(const Decomposition& variations, Source effect, double* row, double* p) {
  constexpr double kUntestable = -1;
  const Variation& tested = variations.of[effect];
  const Source randomOthers = variations.randomFactors & ~effect;
  if (std::popcount(randomOthers) > 1) {
    *p = kUntestable;
    return WriteRow(tested, kUntestable, row);
  }
  const Variation& against = variations.of[randomOthers != 0 ? effect | randomOthers : kError];
  const double f = tested.MeanSquare() / against.MeanSquare();
  *p = UpperTailOfF(f, tested.df, against.df);
  return WriteRow(tested, f, row);
}

// In double, where no count overflows and a product is exact whenever it could match one.
double CountLevels(int32_t signedLevelCount) {
  return std::abs(static_cast<double>(signedLevelCount));
}

}  // namespace

StatusCode OneWayAnova(const double* y, const int32_t* level, int32_t count, int32_t levelCount,
                       double* ssBetween, double* msBetween, double* f, double* p, double* ssWithin,
                       double* msWithin, double* ssTotal) {
  RETURN_IF_ERROR(CheckArraySize<double>(count));
  if (levelCount < 2 || levelCount >= count) return status::LevelCountOutOfRange;
  Factor factor(level, levelCount);
  WorkArray<Cell> groups(levelCount);
  if (!factor || !groups) return status::OutOfMemory;

  RETURN_IF_ERROR(FillCells(y, count, {&factor, 1}, groups, ssTotal));
  double total = 0;
  for (const Cell& group : groups) total += group.sum;
  const double correction = Square(total) / count;
  *ssTotal = NotNegative(*ssTotal - correction);

  *ssBetween = 0;
  for (const Cell& group : groups) {
    if (group.count == 0) return status::EmptyFactorLevel;
    *ssBetween += Square(group.sum) / group.count;
  }
  *ssBetween = NotNegative(*ssBetween - correction);
  *ssWithin = NotNegative(*ssTotal - *ssBetween);

  *msBetween = *ssBetween / (levelCount - 1);
  *msWithin = *ssWithin / (count - levelCount);
  *f = *msBetween / *msWithin;
  *p = UpperTailOfF(*f, levelCount - 1, count - levelCount);
  return status::Success;
}

StatusCode TwoWayAnova(const double* y, const int32_t* levelA, const int32_t* levelB, int32_t count,
                       int32_t perCell, int32_t a, int32_t b, AnovaTable table, double* pA,
                       double* pB, double* pAB) {
  if (CountLevels(a) * CountLevels(b) * perCell != count) return status::WrongObservationCount;
  if (CountLevels(a) < 2 || CountLevels(b) < 2) return status::LevelCountOutOfRange;
  if (perCell < 1) return status::EmptyFactorLevel;
  if (perCell == 1 && (a < 0 || b < 0)) return status::FixedEffectRequired;
  RETURN_IF_ERROR(CheckArraySize<double>(count));

  Factor factors[] = {{levelA, a}, {levelB, b}};
  Decomposition variations;
  RETURN_IF_ERROR(Decompose(y, count, perCell, factors, &variations));
  // Without replicates the interaction cannot be told from the error, and serves as that.
  if (perCell == 1) variations.of[kError] = variations.of[kAB];

  double* row = TestEffect(variations, kA, table, pA);
  row = TestEffect(variations, kB, row, pB);
  if (perCell == 1) {
    row = std::fill_n(row, kAnovaColumns, 0.0);
    *pAB = 0;
  } else {
    row = TestEffect(variations, kAB, row, pAB);
  }
  WriteRow(variations.of[kError], 0, row);
  return status::Success;
}

StatusCode ThreeWayAnova(const double* y, const int32_t* levelA, const int32_t* levelB,
                         const int32_t* levelC, int32_t count, int32_t perCell, int32_t a,
                         int32_t b, int32_t c, AnovaTable table, double* pA, double* pB, double* pC,
                         double* pAB, double* pAC, double* pBC, double* pABC) {
  if (CountLevels(a) * CountLevels(b) * CountLevels(c) * perCell != count) {
    return status::WrongObservationCount;
  }
  if (perCell < 2) return status::TooFewObservationsPerCell;
  if (CountLevels(a) < 2 || CountLevels(b) < 2 || CountLevels(c) < 2) {
    return status::LevelCountOutOfRange;
  }
  RETURN_IF_ERROR(CheckArraySize<double>(count));

  Factor factors[] = {{levelA, a}, {levelB, b}, {levelC, c}};
  Decomposition variations;
  RETURN_IF_ERROR(Decompose(y, count, perCell, factors, &variations));

  const std::pair<Source, double*> effects[] = {{kA, pA},   {kB, pB},   {kC, pC},    {kAB, pAB},
                                                {kAC, pAC}, {kBC, pBC}, {kABC, pABC}};
  double* row = table;
  for (const auto& [effect, p] : effects) row = TestEffect(variations, effect, row, p);
  WriteRow(variations.of[kError], 0, row);
  return status::Success;
}

}  // namespace quolsar
