// The SVD and the symmetric eigenproblem, both with vectors.
#include <gsl/gsl_eigen.h>
#include <gsl/gsl_linalg.h>
#include <quolsar/quolsar.h>

#include <Eigen/Eigenvalues>
#include <Eigen/SVD>

#include "contest.h"

namespace quolsar::bench {
namespace {

using Values = std::vector<double>;

// Both sides compute the vectors, but only the singular values are compared, since vectors are
// fixed only up to sign. GSL needs m >= n.
void Svd(int m, int n, double bar) {
  // `u` and `v` take the vectors of both our side and GSL's, each overwriting the other's.
  Values a = RandomValues(m * n), u(m * n), v(n * n), ours(n), theirs(n), work(n);
  gsl_matrix_view uView = gsl_matrix_view_array(u.data(), m, n);
  gsl_matrix_view vView = gsl_matrix_view_array(v.data(), n, n);
  gsl_vector_view sView = gsl_vector_view_array(theirs.data(), n);
  gsl_vector_view workView = gsl_vector_view_array(work.data(), n);
  // Eigen maps the data column by column, so the row-major m x n values are read as n x m and
  // transposed. This copy is made once, outside the timing.
  const Eigen::MatrixXd matrix = Eigen::MatrixXd::Map(a.data(), n, m).transpose();

  RunAgainstBoth({.name = "SVD with vectors, " + std::to_string(m) + " x " + std::to_string(n),
                  .bar = bar,
                  .ours = [&] { QvmFunc193(a.data(), m, n, u.data(), ours.data(), v.data()); },
                  .theirs =
                      [&] {
                        // GSL replaces its input by U, so `u` is filled with the matrix again
                        // before each call. The size does not change, so uView stays valid.
                        u = a;
                        gsl_linalg_SV_decomp(&uView.matrix, &vView.matrix, &sView.vector,
                                             &workView.vector);
                      },
                  .difference = [&] { return RelativeDifference(ours, theirs); },
                  .tolerance = 1e-12},
                 [&] {
                   // Writes over GSL's values in `theirs`, so that the same `difference` checks
                   // Eigen.
                   Eigen::VectorXd::Map(theirs.data(), n) =
                       matrix.bdcSvd(Eigen::ComputeThinU | Eigen::ComputeThinV).singularValues();
                 });
}

// Every side reads the lower triangle.
void SymmetricEigen() {
  constexpr int n = 128;
  Values a = RandomValues(n * n), copy(n * n), v(n * n), ours(n), theirs(n);
  gsl_matrix_view copyView = gsl_matrix_view_array(copy.data(), n, n);
  gsl_matrix_view vView = gsl_matrix_view_array(v.data(), n, n);
  gsl_vector_view wView = gsl_vector_view_array(theirs.data(), n);
  gsl_eigen_symmv_workspace* workspace = gsl_eigen_symmv_alloc(n);
  // The random values are not symmetric, so the choice of triangle matters: without the transpose,
  // Eigen would take the other triangle and solve a different problem.
  const Eigen::MatrixXd matrix = Eigen::MatrixXd::Map(a.data(), n, n).transpose();

  RunAgainstBoth(
      {.name = "symmetric eigenproblem with vectors, 128",
       .bar = 1.0,
       .ours = [&] { QvmFunc202(a.data(), n, QvmEigenvaluesAndVectors, ours.data(), v.data()); },
       .theirs =
           [&] {
             // gsl_eigen_symmv destroys the matrix it is given.
             copy = a;
             gsl_eigen_symmv(&copyView.matrix, &wView.vector, &vView.matrix, workspace);
             // GSL returns the eigenvalues in no particular order; ascending order is what Eigen
             // gives and what `ours` is compared in.
             gsl_eigen_symmv_sort(&wView.vector, &vView.matrix, GSL_EIGEN_SORT_VAL_ASC);
           },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-12},
      [&] {
        Eigen::VectorXd::Map(theirs.data(), n) =
            Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(matrix).eigenvalues();
      });
  gsl_eigen_symmv_free(workspace);
}

const Group group("linalg", [] {
  Svd(128, 128, 1.0);
  // A tall matrix of 10'000 rows and 8 columns; the bar of 0 means its ratio is only shown.
  Svd(10'000, 8, 0);
  SymmetricEigen();
});

}  // namespace
}  // namespace quolsar::bench
