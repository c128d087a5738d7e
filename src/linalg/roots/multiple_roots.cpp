// Cleans and scales a polynomial for the multiplicity stage, and carries its roots back.
#include "linalg/roots/multiple_roots.h"

#include "foundation/constants.h"
#include "foundation/sort_elements.h"
#include "foundation/work_memory.h"
#include "linalg/roots/multiplicity_structure.h"
#include "linalg/roots/polynomial_basics.h"
#include "linalg/roots/quadratic.h"
#include "linalg/roots/root_refinement.h"

namespace quolsar {
namespace {

// Strips zero coefficients at both ends and solves what is left, by a formula for at most two
// roots and otherwise by the GCD chain on a scaled monic copy. A RootLists carries the caller's
// arrays and their counts through these steps. The root 0 is appended last, once the others are
// back in the caller's scale. ListRepeatedRoots runs the same path unrefined and expands the
// result.
constexpr double kDefaultRootTolerance = 1e-10;

// Points into the caller's arrays and owns nothing. The single multiplicities array goes with both
// lists, except after GroupCompanionRoots, when it fits `refined` alone.
struct RootLists {
  Complex* roots;
  Complex* refined;
  int32_t* multiplicities;
  int32_t count = 0;
  int32_t refinedCount = 0;
};

struct RootRecord {
  int32_t multiplicity;
  double sortKey;
  Complex root;
};

// Larger keys first.
int32_t CompareRootRecords(const void* first, const void* second) {
  const double a = static_cast<const RootRecord*>(first)->sortKey;
  const double b = static_cast<const RootRecord*>(second)->sortKey;
  return CompareKeys(b, a);
}

template <class T>
StatusCode SortByMagnitude(RootLists& lists) {
  const WorkArray<RootRecord> records(lists.count);
  if (!records) return status::OutOfMemory;
  for (int32_t i = 0; i < lists.count; ++i) {
    const Complex root = lists.roots[i];
    // A modulus and its square give the same order, and one call uses only one of the two.
    const double key = kIsComplex<T> ? Modulus(root) : SquaredMagnitude(root);
    records[i] = {lists.multiplicities[i], key, root};
  }
  RETURN_IF_ERROR(
      SortElements(records.data(), lists.count, sizeof(RootRecord), CompareRootRecords));
  for (int32_t i = 0; i < lists.count; ++i) {
    // The refined list gets the same sorted roots, still in the scaled form, as starting values
    // for RefineMultipleRoots.
    lists.roots[i] = lists.refined[i] = records[i].root;
    lists.multiplicities[i] = records[i].multiplicity;
  }
  return status::Success;
}

// From here on c has n coefficients, of which the first and the last are not 0.

template <class T>
void SolveByFormula(const T* c, int32_t n, RootLists& lists) {
  if (n == 2) lists.roots[0] = Complex{-c[0] / c[1]};
  if (n == 3) QuadraticRoots(c, lists.roots);
  lists.count = lists.refinedCount = n - 1;
  std::copy_n(lists.roots, n - 1, lists.refined);
  std::fill_n(lists.multiplicities, n - 1, 1);
}

// With the highest power first.
template <class T>
void WriteMonicForm(const T* c, int32_t n, T* monic) {
  // The order is turned first because MakePolynomialMonic divides by element 0: {6, 4, 2} becomes
  // {2, 4, 6} and then {1, 2, 3}.
  std::reverse_copy(c, c + n, monic);
  MakePolynomialMonic(monic, n);
}

// The monic form with its roots divided by the geometric mean of their magnitudes, which is
// returned. Where that overflows, they are divided by 1.
template <class T>
double WriteScaledForm(const T* c, int32_t n, T* scaled) {
  WriteMonicForm(c, n, scaled);
  // In a monic polynomial the constant term has the size of the product of all n - 1 roots. For x³
  // - 8 this gives 8^(1/3) = 2, and the loop leaves x³ - 1.
  const double scale = std::pow(Modulus(scaled[n - 1]), 1.0 / (n - 1));
  double power = 1;
  for (int32_t i = 1; i < n; ++i) {
    power *= scale;
    scaled[i] /= power;
  }
  if (!ContainsNonFinite(scaled, n)) return scale;
  // The loop has already overwritten the buffer, so the monic form is built again from c.
  WriteMonicForm(c, n, scaled);
  return 1;
}

// Replaces the refined list by eigenvalues; only those that are exactly equal count as one.
template <class T>
StatusCode GroupCompanionRoots(const T* c, int32_t n, RootLists& lists) {
  const WorkArray<T> monic(n), companion(n - 1, n - 1);
  if (!monic || !companion) return status::OutOfMemory;
  WriteMonicForm(c, n, monic.data());
  Complex* roots = lists.refined;
  RETURN_IF_ERROR(PolynomialCompanionRoots(monic.data(), n, companion.data(), roots));

  std::fill_n(lists.multiplicities, n - 1, 0);
  for (int32_t i = 0; i < n - 1; ++i) {
    // Compacts in place: refinedCount starts at 0 and never passes i, so no unread eigenvalue is
    // overwritten. Eigenvalues 2, 3, 2 leave the roots 2, 3 with multiplicities 2, 1.
    const ptrdiff_t place = std::find(roots, roots + lists.refinedCount, roots[i]) - roots;
    if (place == lists.refinedCount) roots[lists.refinedCount++] = roots[i];
    ++lists.multiplicities[place];
  }
  return status::Success;
}

template <class T>
StatusCode SolveByGcdChain(const T* c, int32_t n, bool refine, double tolerance, RootLists& lists) {
  const WorkArray<T> scaled(n);
  if (!scaled) return status::OutOfMemory;
  const double scale = WriteScaledForm(c, n, scaled.data());
  RETURN_IF_ERROR(MultiplicityStructure(scaled.data(), n, tolerance, lists.roots,
                                        lists.multiplicities, &lists.count));
  if (refine) RETURN_IF_ERROR(SortByMagnitude<T>(lists));
  // Only this list returns to the caller's scale here. The refined one must stay scaled, since it
  // is refined against `scaled`.
  MultiplyRow(lists.roots, lists.count, scale, lists.roots);
  if (!refine) return status::Success;

  const StatusCode result =
      RefineMultipleRoots(scaled.data(), n, lists.refined, lists.multiplicities, lists.count);
  // Works from the unscaled c, so its eigenvalues need no factor. The roots already in the first
  // list stay as they are.
  if (result == status::IterationLimit) return GroupCompanionRoots(c, n, lists);
  RETURN_IF_ERROR(result);
  lists.refinedCount = lists.count;
  for (int32_t i = 0; i < lists.count; ++i) {
    Complex& root = lists.refined[i];
    root *= scale;
    // A root that the chain found real also stays real when refinement leaves it only a tiny
    // imaginary part.
    if (lists.roots[i].im == 0 && std::abs(root.im) < n * kEpsilon) root.im = 0;
  }
  return status::Success;
}

// The multiplicity goes behind the list it belongs to. After GroupCompanionRoots the two counts
// can differ, so the index must come from refinedCount, and be read before either count grows.
void AppendZeroRoot(int32_t multiplicity, bool hasRefinedList, RootLists& lists) {
  lists.multiplicities[hasRefinedList ? lists.refinedCount : lists.count] = multiplicity;
  lists.roots[lists.count++] = {};
  if (hasRefinedList) lists.refined[lists.refinedCount++] = {};
}

}  // namespace

template <class T>
StatusCode PolynomialMultipleRoots(const T* coefficients, int32_t n, int32_t sortAndRefine,
                                   double tolerance, Complex* roots, int32_t* rootCount,
                                   Complex* refinedRoots, int32_t* multiplicities,
                                   int32_t* refinedCount) {
  RETURN_IF_ERROR(CheckArraySize<T>(n));
  if (ContainsNonFinite(coefficients, n)) return status::InvalidPolynomial;
  if (tolerance <= 0) tolerance = kDefaultRootTolerance;
  while (n > 0 && coefficients[n - 1] == T{}) --n;
  if (n == 0) return status::ZeroPolynomial;
  if (n == 1) return status::OrderNotPositive;
  // The loop below needs no bound, because the last remaining coefficient is not 0.
  int32_t zeros = 0;
  while (coefficients[zeros] == T{}) ++zeros;

  RootLists lists{roots, refinedRoots, multiplicities};
  // For {0, 0, 6, -5, 1}, zeros is 2 and three coefficients remain. The formula gives 2 and 3, and
  // then 0 is added with multiplicity 2.
  const bool hasFormula = n - zeros <= 3, refine = sortAndRefine != 0;
  if (hasFormula) {
    SolveByFormula(coefficients + zeros, n - zeros, lists);
  } else {
    RETURN_IF_ERROR(SolveByGcdChain(coefficients + zeros, n - zeros, refine, tolerance, lists));
  }
  if (zeros > 0) AppendZeroRoot(zeros, hasFormula || refine, lists);
  *rootCount = lists.count;
  *refinedCount = lists.refinedCount;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(PolynomialMultipleRoots);

template <class T>
StatusCode ListRepeatedRoots(const T* coefficients, int32_t n, Complex* roots) {
  // The subtraction is done in 64 bits because n is not checked until the call below.
  const int64_t degree = int64_t{n} - 1;
  const WorkArray<Complex> distinct(degree), refined(degree);
  const WorkArray<int32_t> multiplicities(degree);
  if (!distinct || !refined || !multiplicities) return status::OutOfMemory;

  int32_t count = 0, refinedCount = 0;
  // Without refinement GroupCompanionRoots cannot run, so the multiplicities are sure to match
  // `distinct`.
  RETURN_IF_ERROR(PolynomialMultipleRoots(coefficients, n, 0, kDefaultRootTolerance,
                                          distinct.data(), &count, refined.data(),
                                          multiplicities.data(), &refinedCount));
  // fill_n returns the end of what it wrote, where the next root starts: 2 and 5 with
  // multiplicities 2 and 1 give 2, 2, 5.
  for (int32_t i = 0; i < count; ++i) roots = std::fill_n(roots, multiplicities[i], distinct[i]);
  return status::Success;
}
QVM_INSTANTIATE_TWINS(ListRepeatedRoots);

}  // namespace quolsar
