// The matrix product, the LU solve and the Cholesky factor. GSL runs on its own CBLAS.
#include <gsl/gsl_blas.h>
#include <gsl/gsl_linalg.h>
#include <quolsar/quolsar.h>

#include <Eigen/Dense>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Runs three linear algebra contests on 256 x 256 row-major matrices held in plain vectors.
// ForEigen and ForGsl lay views over those vectors, so all sides start from the same input without
// conversion. GSL and Eigen both leave their answer in `theirs`, which lets one difference
// function check either.
constexpr int n = 256;

using Values = std::vector<double>;
using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// The column count follows from the size: n * n values make a square matrix, n values a single
// column.
Eigen::Map<RowMajor> ForEigen(Values& a) { return {a.data(), n, static_cast<int>(a.size()) / n}; }
// The returned struct still points into `a`, which must outlive it and keep its storage.
gsl_matrix ForGsl(Values& a) { return gsl_matrix_view_array(a.data(), n, n).matrix; }

void Product() {
  Values a = RandomValues(n * n, 1), b = RandomValues(n * n, 2), ours(n * n), theirs(n * n);
  gsl_matrix left = ForGsl(a), right = ForGsl(b), product = ForGsl(theirs);

  RunAgainstBoth(
      {.name = "matrix product, n = 256",
       .bar = 0.5,
       .ours = [&] { QvmFunc119(a.data(), b.data(), n, n, n, ours.data()); },
       .theirs = [&] { gsl_blas_dgemm(CblasNoTrans, CblasNoTrans, 1, &left, &right, 0, &product); },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-14},
      [&] { ForEigen(theirs).noalias() = ForEigen(a) * ForEigen(b); });
}

void LuSolve() {
  Values a = RandomValues(n * n, 1), b = RandomValues(n, 2), lu = a, ours(n), theirs(n);
  std::vector<size_t> order(n);
  const auto solveByGsl = [&] {
    // The decomposition overwrites its matrix, so each call starts from a new copy of `a`. The
    // sizes match, so the assignment needs no allocation.
    gsl_matrix factors = ForGsl(lu = a);
    gsl_vector x = gsl_vector_view_array((theirs = b).data(), n).vector;
    // Built over `order` by hand, which keeps an allocation out of the timed call.
    gsl_permutation permutation{n, order.data()};
    int sign;
    gsl_linalg_LU_decomp(&factors, &permutation, &sign);
    // Solves in place: x goes in as b and comes out as the solution, already in `theirs`.
    gsl_linalg_LU_svx(&factors, &permutation, &x);
  };

  RunAgainstBoth({.name = "LU solve, n = 256",
                  .bar = 0.5,
                  .ours = [&] { QvmFunc114(a.data(), b.data(), n, ours.data()); },
                  .theirs = solveByGsl,
                  .difference = [&] { return RelativeDifference(ours, theirs); },
                  .tolerance = 1e-10},
                 [&] { ForEigen(theirs) = ForEigen(a).partialPivLu().solve(ForEigen(b)); });
}

// The peers leave L in the lower triangle of their copy.
void Cholesky() {
  Values root = RandomValues(n * n), a(n * n), ours(n * n), theirs(n * n);
  // A matrix times its transpose has no negative eigenvalues; adding the identity lifts them to
  // about 1 or more, so the factor exists.
  ForEigen(a) = ForEigen(root) * ForEigen(root).transpose() + RowMajor::Identity(n, n);
  const auto factorByGsl = [&] {
    gsl_matrix factor = ForGsl(theirs = a);
    gsl_linalg_cholesky_decomp1(&factor);
  };
  const auto difference = [&] {
    Values upper(n * n);
    // Transposing turns the peers' L into the upper factor that `ours` holds, and the triangular
    // view writes zeros below the diagonal in place of their leftovers.
    ForEigen(upper) = ForEigen(theirs).transpose().triangularView<Eigen::Upper>();
    return RelativeDifference(ours, upper);
  };

  RunAgainstBoth({.name = "Cholesky factor, n = 256",
                  .bar = 0.5,
                  .ours = [&] { QvmFunc196(a.data(), n, ours.data()); },
                  .theirs = factorByGsl,
                  .difference = difference,
                  .tolerance = 1e-12},
                 [&] {
                   Eigen::Map<RowMajor> copy = ForEigen(theirs = a);
                   // Constructing the object does the factoring. Through the Ref it works in the
                   // memory of `theirs`, where `difference` looks.
                   const Eigen::LLT<Eigen::Ref<RowMajor>> inPlace(copy);
                 });
}

const Group group("linalg", [] {
  Product();
  LuSolve();
  Cholesky();
});

}  // namespace
}  // namespace quolsar::bench
