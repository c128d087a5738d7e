// If w = gcd(p, p'), then p / w has each root of p once, and w has it once less often than p. So a
// root that lasts through r such divisions has multiplicity r.
#include "linalg/roots/multiplicity_structure.h"

#include "foundation/constants.h"
#include "linalg/roots/polynomial_basics.h"
#include "linalg/roots/polynomial_gcd.h"
#include "linalg/svd.h"

namespace quolsar {
namespace {

// Each level of the chain may be this much less exact than the one before.
constexpr double kErrorGrowth = 100;

// A smallest singular value that falls by this ratio suggests a singular matrix.
template <class T>
constexpr double kDropRatio = kIsComplex<T> ? 5e-8 : 5e-5;

// True multiple roots rebuild the polynomial to about 1e-9; merged clusters miss it by 1e-5.
constexpr double kRebuildTolerance = 1e-7;

struct DistinctRoots {
  Complex* values;
  int32_t* multiplicities;
  int32_t count;

  int32_t Nearest(Complex z) const {
    const auto isNearer = [z](Complex x, Complex y) {
      return SquaredMagnitude(z - x) < SquaredMagnitude(z - y);
    };
    return static_cast<int32_t>(std::min_element(values, values + count, isNearer) - values);
  }
};

template <class T>
class GcdChain {
 public:
  GcdChain(const T* a, int32_t degree, double tolerance)
      : a_(a),
        degree_(degree),
        residualLimit_(tolerance),
        singularLimit_(kErrorGrowth * tolerance),
        matrix_(2 * int64_t{degree}, 2 * int64_t{degree}),
        p_(degree + 1),
        derivative_(degree),
        triple_(2 * int64_t{degree} + 1),
        singularValues_(2 * int64_t{degree}),
        levelRoots_(degree) {}
  explicit operator bool() const {
    return matrix_ && p_ && derivative_ && triple_ && singularValues_ && levelRoots_;
  }

  StatusCode FindRoots(DistinctRoots& roots) {
    std::copy_n(a_, degree_ + 1, p_.data());
    for (int32_t k = degree_;;) {
      GcdTriple<T> gcd{triple_.data(), k, 0};
      RETURN_IF_ERROR(Split(gcd));
      const int32_t j = gcd.j;
      const T* cofactor = j == k ? p_.data() : gcd.u();
      RETURN_IF_ERROR(
          PolynomialCompanionRoots(cofactor, j + 1, matrix_.data(), levelRoots_.data()));

      // A lone root would last through all the remaining levels.
      const int32_t levels = j == 1 ? k : 1;
      if (k == degree_) {
        roots.count = j;
        std::copy_n(levelRoots_.data(), j, roots.values);
        std::fill_n(roots.multiplicities, j, levels);
      } else {
        for (int32_t i = 0; i < j; ++i) {
          roots.multiplicities[roots.Nearest(levelRoots_[i])] += levels;
        }
      }
      if (j == 1 || j == k) return status::Success;
      std::copy_n(gcd.w(), gcd.wLength(), p_.data());
      k -= j;
    }
  }

  StatusCode FindSimpleRoots(DistinctRoots& roots) const {
    roots.count = degree_;
    std::fill_n(roots.multiplicities, degree_, 1);
    return PolynomialCompanionRoots(a_, degree_ + 1, matrix_.data(), roots.values);
  }

 private:
  // Finds the least number j of distinct roots that fits p. With j = k there is no triple.
  StatusCode Split(GcdTriple<T>& gcd) {
    const int32_t k = gcd.k;
    const T* p = p_.data();
    T* derivative = derivative_.data();
    for (int32_t i = 0; i < k; ++i) derivative[i] = p[i] * (k - i);
    MakePolynomialMonic(derivative, k);
    double size = 0;
    for (int32_t i = 0; i <= k; ++i) size = std::max(size, Modulus(p[i]));

    for (gcd.j = 1; gcd.j < k; ++gcd.j) {
      const MatrixBlock<T> s = SylvesterMatrix(matrix_.data(), p, derivative, k, gcd.j);
      RETURN_IF_ERROR(SingularValues(s.data, s.rows, s.cols, singularValues_.data()));
      const double sigma = singularValues_[s.cols - 1];
      const double before = std::exchange(lastSigma_, sigma);
      const bool isCandidate = sigma < size * singularLimit_ || sigma < kDropRatio<T> * before;
      if (!isCandidate) continue;

      double residual = kInfinity;
      RETURN_IF_ERROR(FindPolynomialGcd(p, derivative, gcd, matrix_.data(), &residual));
      if (residual < residualLimit_) {
        residualLimit_ = std::max(residualLimit_, kErrorGrowth * residual);
        singularLimit_ = std::max(singularLimit_, kErrorGrowth * sigma / size);
        break;
      }
    }
    return status::Success;
  }

  const T* a_;
  int32_t degree_;
  double residualLimit_;
  double singularLimit_;
  double lastSigma_ = 0;
  WorkArray<T> matrix_, p_, derivative_, triple_;
  WorkArray<double> singularValues_;
  WorkArray<Complex> levelRoots_;
};

// Whether the roots give back a. A cluster of simple roots can pass every level of the chain, and
// yet the roots that come out of it belong to quite another polynomial.
template <class T>
StatusCode CheckRebuild(const T* a, int32_t n, const DistinctRoots& roots, bool* matches) {
  const WorkArray<Complex> product(n);
  const WorkArray<double> bound(n);  // the same product without any cancellation
  if (!product || !bound) return status::OutOfMemory;

  product[0] = {1, 0};
  bound[0] = 1;
  for (int32_t i = 0, length = 1; i < roots.count; ++i) {
    for (int32_t repeat = 0; repeat < roots.multiplicities[i]; ++repeat, ++length) {
      MultiplyByRootFactor(product.data(), length, roots.values[i]);
      MultiplyByRootFactor(bound.data(), length, -Modulus(roots.values[i]));
    }
  }
  *matches = true;
  for (int32_t i = 1; i < n && *matches; ++i) {
    *matches = Modulus(product[i] - Complex{a[i]}) / std::max(bound[i], 1.0) <= kRebuildTolerance;
  }
  return status::Success;
}

}  // namespace

bool CheckConjugateMultiplicities(int32_t count, const Complex* roots,
                                  const int32_t* multiplicities) {
  for (int32_t i = 0; i < count; ++i) {
    if (roots[i].im == 0) continue;
    if (++i == count || multiplicities[i] != multiplicities[i - 1]) return false;
  }
  return true;
}

template <class T>
StatusCode MultiplicityStructure(const T* a, int32_t n, double tolerance, Complex* roots,
                                 int32_t* multiplicities, int32_t* count) {
  GcdChain<T> chain(a, n - 1, tolerance);
  if (!chain) return status::OutOfMemory;
  DistinctRoots found{roots, multiplicities, 0};
  RETURN_IF_ERROR(chain.FindRoots(found));

  bool isSound = kIsComplex<T> || CheckConjugateMultiplicities(found.count, roots, multiplicities);
  if (isSound && found.count < n - 1) RETURN_IF_ERROR(CheckRebuild(a, n, found, &isSound));
  if (!isSound) RETURN_IF_ERROR(chain.FindSimpleRoots(found));
  *count = found.count;
  return status::Success;
}
QVM_INSTANTIATE_TWINS(MultiplicityStructure);

}  // namespace quolsar
