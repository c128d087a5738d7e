// What the drivers' tests cannot show of the kernels: each module's own accuracy and operation
// count, and the cases that no plan produces.
#include <cmath>
#include <map>
#include <utility>

#include "fft/kernels/codelets.h"
#include "fft/kernels/modules.h"
#include "fft/unit_roots.h"
#include "support/arrays.h"
#include "support/exact_dft.h"

namespace quolsar {
namespace {

// The rounded multipliers of the prime modules set these; the others have only rounding errors.
double LargestMatrixError(int32_t r) {
  switch (r) {
    case 7:
    case 14:
    case 17:
      return 3e-15;
    case 11:
      return 1.5e-14;
    case 13:
      return 7.5e-15;
    case 19:
      return 7.5e-14;
    case 29:
      return 3e-13;
    case 31:
      return 9e-14;
    case 37:
      return 1.05e-13;
    case 41:
      return 3e-14;
    case 43:
      return 4.5e-13;
    // Radices without an entry, such as 2, 9 and 32, are held to little more than twice the
    // spacing of doubles at 1.
    default:
      return 5e-16;
  }
}

TEST(FftKernels, EveryImpulseGivesItsRowOfTheDftMatrix) {
  for (const int32_t r : kPreferredRadices) {
    const ExactDft dft(r);
    // A linear kernel is fixed by its answers to the r unit impulses, so this loop covers the
    // whole matrix without random data.
    for (int32_t j = 0; j < r; ++j) {
      Complexes impulse(r), row(r);
      impulse[j].re = 1;
      // The real and imaginary parts are passed as separate pointers into interleaved values,
      // hence the strides of 2.
      kComplexNoTwiddleCodeletTable[r](&impulse[0].re, &impulse[0].im, &row[0].re, &row[0].im, 2, 2,
                                       1);
      EXPECT_TRUE(Near(row, dft(impulse), LargestMatrixError(r))) << r << ", " << j;
    }
  }
}

Reals ExactHalfcomplex(const Complexes& x) {
  const int32_t n = Count(x);
  const Complexes spectrum = ExactDft(n)(x);
  Reals y(n);
  // Real parts come first, up to the middle, then the imaginary parts in falling order of
  // frequency. Five points give re0, re1, re2, im2, im1, and four give re0, re1, re2, im1.
  for (int32_t k = 0; k < n; ++k) y[k] = 2 * k <= n ? spectrum[k].re : spectrum[n - k].im;
  return y;
}

TEST(FftKernels, RealLevelsTakeEverySubLength) {
  for (const int32_t r : kPreferredRadices) {
    for (int32_t m = 1; m <= 11; ++m) {
      Complexes x = RandomComplexes(r * m);
      for (Complex& value : x) value.im = 0;
      Reals data;
      // Lays out what a level expects: r transforms of m points, one after another, the j-th over
      // the samples j, j + r, j + 2r and so on. With r = 3 and m = 2 these are the samples 0 and
      // 3, 1 and 4, 2 and 5.
      for (int32_t j = 0; j < r; ++j) {
        Complexes decimated(m);
        for (int32_t i = 0; i < m; ++i) decimated[i] = x[j + i * r];
        for (const double value : ExactHalfcomplex(decimated)) data.push_back(value);
      }

      // Roots with an index of zero equal 1 and take no room: r = 3 and m = 4 need 6 entries, and
      // m = 1 needs none.
      Reals twRe((m - 1) * (r - 1)), twIm = twRe;
      FillTwiddleTable(twRe.data(), twIm.data(), r, m);
      kRealTwiddleCodeletTable[r](data.data(), twRe.data(), twIm.data(), 1, m);
      EXPECT_TRUE(Near(data, ExactHalfcomplex(x), 1e-12)) << r << " * " << m;
    }
  }
}

// A value that only counts what is done with it. Negations are free, as they are in the
// operation counts of the modules.
struct Operations {
  int multiplications = 0, additions = 0;
  bool operator==(const Operations&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Operations& o) {
  return out << o.multiplications << " multiplications, " << o.additions << " additions";
}
// The operators below add to this one counter, so it has to be zeroed before each module is run.
Operations counted;

struct Counted {};
Counted operator+(Counted, Counted) { return ++counted.additions, Counted{}; }
Counted operator-(Counted, Counted) { return ++counted.additions, Counted{}; }
Counted operator-(Counted) { return {}; }
// Products exist just between a value and a constant, so a module that multiplied two data values
// would not compile.
Counted operator*(Counted, double) { return ++counted.multiplications, Counted{}; }
Counted operator*(double, Counted) { return ++counted.multiplications, Counted{}; }

struct CountedComplex {
  Counted re, im;
};
CountedComplex operator+(CountedComplex a, CountedComplex b) { return {a.re + b.re, a.im + b.im}; }
CountedComplex operator-(CountedComplex a, CountedComplex b) { return {a.re - b.re, a.im - b.im}; }
CountedComplex operator-(CountedComplex z) { return {-z.re, -z.im}; }
CountedComplex operator*(CountedComplex z, double a) { return {z.re * a, z.im * a}; }
CountedComplex operator*(double a, CountedComplex z) { return {a * z.re, a * z.im}; }
CountedComplex TimesI(CountedComplex z) { return {-z.im, z.re}; }
// Costs four multiplications and two additions, whereas TimesI above costs nothing because
// negations are free.
CountedComplex Rotate(CountedComplex z, double c, double d) {
  return {z.re * c - z.im * d, z.im * c + z.re * d};
}

template <int R>
std::pair<Operations, Operations> CountModules(Radix<R>) {
  // The values carry no data, so the results can be overwritten or dropped; what matters is the
  // operators called on the way.
  Counted real[R];
  counted = {};
  RealDft(
      Radix<R>(), [](int) { return Counted{}; }, real);
  const Operations realCount = counted;
  counted = {};
  ComplexDft<R>([](int) { return CountedComplex{}; }, [](int, CountedComplex) {});
  return {realCount, counted};
}

// Per transform, counted over both parts of complex values; 0 additions where none is prescribed.
TEST(FftKernels, EveryModuleTakesItsCountOfOperations) {
  const struct {
    int r;
    Operations real, complex;
  } cases[] = {
      {2, {0, 2}, {0, 4}},     {3, {2, 4}, {4, 12}},      {4, {0, 6}, {0, 16}},
      {5, {5, 13}, {10, 34}},  {7, {8, 30}, {16}},        {8, {2, 20}, {4, 52}},
      {9, {10, 36}, {20, 88}}, {10, {10, 36}, {20, 88}},  {11, {20, 74}, {40}},
      {13, {20, 82}, {40}},    {14, {16, 74}, {32, 172}}, {16, {10, 60}, {20, 148}},
      {17, {41, 121}, {82}},   {18, {20, 90}, {40, 212}}, {19, {38, 184}, {76}},
      {29, {80, 390}, {160}},  {31, {80, 358}, {160}},    {32, {46, 164}, {100, 390}},
      {37, {95, 459}, {190}},  {41, {140, 530}, {280}},   {43, {128, 678}, {256}},
  };
  std::map<int, std::pair<Operations, Operations>> counts;
  // The radix is a template argument, so a plain loop cannot run over the table; the fold
  // instantiates the modules for its entries one by one.
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((counts[kPreferredRadices[I]] = CountModules(Radix<kPreferredRadices[I]>())), ...);
  }
  (std::make_index_sequence<std::size(kPreferredRadices)>());

  ASSERT_EQ(counts.size(), std::size(cases));
  for (const auto& c : cases) {
    // A radix missing from the map would be inserted here with zero counts. The comparison would
    // then fail, since no case expects zero real additions.
    const auto& [real, complex] = counts[c.r];
    EXPECT_EQ(real, c.real) << c.r;
    EXPECT_EQ(complex.multiplications, c.complex.multiplications) << c.r;
    // Cases written with one number, such as {16} for radix 7, leave the additions at 0 and so
    // unchecked.
    if (c.complex.additions > 0) {
      EXPECT_EQ(complex.additions, c.complex.additions) << c.r;
    }
  }
}

}  // namespace
}  // namespace quolsar
