// The exports declared in <quolsar/linalg.h>.
#include <quolsar/linalg.h>

#include "foundation/status.h"
#include "linalg/balance.h"
#include "linalg/cholesky.h"
#include "linalg/complex_eigen.h"
#include "linalg/determinant.h"
#include "linalg/hessenberg.h"
#include "linalg/linear_systems.h"
#include "linalg/lu.h"
#include "linalg/matrix_basics.h"
#include "linalg/prediction_matrix.h"
#include "linalg/qr.h"
#include "linalg/qz.h"
#include "linalg/real_eigen.h"
#include "linalg/roots/madsen.h"
#include "linalg/roots/multiple_roots.h"
#include "linalg/schur.h"
#include "linalg/special_matrices.h"
#include "linalg/svd.h"
#include "linalg/svd_measures.h"
#include "linalg/symmetric_eigen.h"
#include "linalg/vector_norms.h"
#include "platform/floating_point.h"

using namespace quolsar;

// --- Matrix and vector basics

QvmStatus QVM_CALL QvmFunc177(double* a, int32_t m, int32_t n, double* at) {
  // fp has a name so that it lives until the closing brace. An unnamed temporary would be
  // destroyed at the end of its own statement, before the transpose has run. Its destructor runs
  // once the return value has been computed. The exports here all begin this way, and a new one
  // should keep fp as its first statement.
  platform::FloatingPointDefaults fp;
  return RealTranspose(a, m, n, at);
}

// As in QvmFunc177, a is taken without const, so the signature does not promise that the caller's
// matrix is left as it was.
QvmStatus QVM_CALL QvmFunc217(Complex* a, int32_t m, int32_t n, Complex* ah) {
  platform::FloatingPointDefaults fp;
  return ComplexConjugateTranspose(a, m, n, ah);
}

// The two inputs share the size k: a is m by k, b is k by n and c is m by n. With m = 2, k = 3 and
// n = 4 the arrays hold 6, 12 and 8 elements.
QvmStatus QVM_CALL QvmFunc119(const double* a, const double* b, int32_t m, int32_t k, int32_t n,
                              double* c) {
  platform::FloatingPointDefaults fp;
  return RealMatrixMultiply(a, b, m, k, n, c);
}

QvmStatus QVM_CALL QvmFunc214(const Complex* a, const Complex* b, int32_t m, int32_t k, int32_t n,
                              Complex* c) {
  platform::FloatingPointDefaults fp;
  return ComplexMatrixMultiply(a, b, m, k, n, c);
}

QvmStatus QVM_CALL QvmFunc370(const double* a, const double* x, int32_t m, int32_t n, double* y) {
  platform::FloatingPointDefaults fp;
  // The export takes both inputs first and the sizes after them, while the inner function wants
  // the sizes right behind a. Here m and n have the same type, so exchanging them would still
  // compile.
  return RealMatrixVectorMultiply(a, m, n, x, y);
}

QvmStatus QVM_CALL QvmFunc371(const Complex* a, const Complex* x, int32_t m, int32_t n,
                              Complex* y) {
  platform::FloatingPointDefaults fp;
  return ComplexMatrixVectorMultiply(a, m, n, x, y);
}

QvmStatus QVM_CALL QvmFunc191(const double* x, const double* y, int32_t n, double* result) {
  platform::FloatingPointDefaults fp;
  return RealDotProduct(x, y, n, result);
}

QvmStatus QVM_CALL QvmFunc221(const Complex* x, const Complex* y, int32_t n, Complex* result) {
  platform::FloatingPointDefaults fp;
  return ComplexDotProduct(x, y, n, result);
}

QvmStatus QVM_CALL QvmFunc203(const double* x, int32_t m, const double* y, int32_t n, double* out) {
  platform::FloatingPointDefaults fp;
  // Each length follows its own vector, and out needs room for m times n elements, six for lengths
  // 3 and 2.
  return RealOuterProduct(x, m, y, n, out);
}

QvmStatus QVM_CALL QvmFunc224(const Complex* x, int32_t m, const Complex* y, int32_t n,
                              Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexOuterProduct(x, m, y, n, out);
}

QvmStatus QVM_CALL QvmFunc358(const double* a, const double* b, int32_t m, int32_t n, int32_t p,
                              int32_t q, double* out) {
  platform::FloatingPointDefaults fp;
  // The sizes are regrouped so that m and n stand with a, and p and q with b. The result has m * p
  // rows and n * q columns: a 2 by 3 matrix with a 4 by 5 one gives 8 by 15, which is 120
  // elements.
  return RealKroneckerProduct(a, m, n, b, p, q, out);
}

QvmStatus QVM_CALL QvmFunc359(const Complex* a, const Complex* b, int32_t m, int32_t n, int32_t p,
                              int32_t q, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexKroneckerProduct(a, m, n, b, p, q, out);
}

QvmStatus QVM_CALL QvmFunc175(const double* a, int32_t n, double* trace) {
  platform::FloatingPointDefaults fp;
  // One n stands for both rows and columns, so this export takes square matrices only. QvmFunc225
  // takes the two sizes apart.
  return RealTrace(a, n, n, trace);
}

QvmStatus QVM_CALL QvmFunc225(const Complex* a, int32_t rows, int32_t cols, Complex* trace) {
  platform::FloatingPointDefaults fp;
  return ComplexTrace(a, rows, cols, trace);
}

QvmStatus QVM_CALL QvmFunc208(int32_t kind, int32_t n, const double* x, int32_t nx, const double* y,
                              int32_t ny, double* out) {
  platform::FloatingPointDefaults fp;
  // The braces give the caller's number its enum type without checking its range. A number with no
  // named kind therefore reaches the inner function as it is, and has to be dealt with there.
  return RealSpecialMatrix(SpecialMatrixKind{kind}, n, x, nx, y, ny, out);
}

QvmStatus QVM_CALL QvmFunc227(int32_t kind, int32_t n, const Complex* x, int32_t nx,
                              const Complex* y, int32_t ny, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexSpecialMatrix(SpecialMatrixKind{kind}, n, x, nx, y, ny, out);
}

QvmStatus QVM_CALL QvmFunc394(double* x, int32_t n, int32_t kind, double p, double* norm) {
  platform::FloatingPointDefaults fp;
  // There is no output array for the vector, so the normalised values come back in x itself and
  // norm is the separate result. The real and complex exports call one name, and the type of x
  // picks the overload.
  return NormalizeVectorByKind(x, n, VectorNormKind{kind}, p, norm);
}

QvmStatus QVM_CALL QvmFunc395(Complex* x, int32_t n, int32_t kind, double p, double* norm) {
  platform::FloatingPointDefaults fp;
  return NormalizeVectorByKind(x, n, VectorNormKind{kind}, p, norm);
}

// --- LU factors, substitution, inverses and determinants

QvmStatus QVM_CALL QvmFunc118(double* a, int32_t n, int32_t* pivots, int32_t* parity) {
  platform::FloatingPointDefaults fp;
  // The signature has no separate array for the factors, so they can only come back in a. A caller
  // that still needs the matrix must copy it first.
  return RealLu(a, n, pivots, parity);
}

QvmStatus QVM_CALL QvmFunc213(Complex* a, int32_t n, int32_t* pivots, int32_t* parity) {
  platform::FloatingPointDefaults fp;
  return ComplexLu(a, n, pivots, parity);
}

// The pivots belong to the factors in lu. Those of another factorisation would put the elements of
// b in the wrong order. Note that b is not const, so it may not survive the call.
QvmStatus QVM_CALL QvmFunc82(const double* lu, double* b, int32_t n, double* x,
                             const int32_t* pivots) {
  platform::FloatingPointDefaults fp;
  return RealForwardSubstitution(lu, b, n, x, pivots);
}

QvmStatus QVM_CALL QvmFunc11(const double* u, double* b, int32_t n, double* x) {
  platform::FloatingPointDefaults fp;
  return RealBackSubstitution(u, b, n, x);
}

QvmStatus QVM_CALL QvmFunc114(const double* a, double* b, int32_t n, double* x) {
  platform::FloatingPointDefaults fp;
  // Unlike QvmFunc118, this one takes a as const, so the matrix can be used again afterwards; b
  // carries no such promise. The inner function wants n before b.
  return RealLuSolve(a, n, b, x);
}

QvmStatus QVM_CALL QvmFunc105(double* a, int32_t n, double* inverse) {
  platform::FloatingPointDefaults fp;
  return RealGeneralInverse(a, n, inverse);
}

QvmStatus QVM_CALL QvmFunc204(const double* a, int32_t n, int32_t type, double* det) {
  platform::FloatingPointDefaults fp;
  return RealDeterminant(a, n, MatrixType{type}, det);
}

QvmStatus QVM_CALL QvmFunc55(const double* a, int32_t n, double* det) {
  platform::FloatingPointDefaults fp;
  // Does the same as QvmFunc204 with the type fixed to General, for callers that know nothing
  // special about their matrix.
  return RealDeterminant(a, n, MatrixType::General, det);
}

QvmStatus QVM_CALL QvmFunc220(const Complex* a, int32_t n, int32_t type, Complex* det) {
  platform::FloatingPointDefaults fp;
  return ComplexDeterminant(a, n, MatrixType{type}, det);
}

// --- Cholesky factors

QvmStatus QVM_CALL QvmFunc196(double* a, int32_t n, double* r) {
  platform::FloatingPointDefaults fp;
  // UpperCholeskyFactor is overloaded, and the element type of a and r selects the real or the
  // complex form.
  return UpperCholeskyFactor(a, n, r);
}

QvmStatus QVM_CALL QvmFunc210(Complex* a, int32_t n, Complex* r) {
  platform::FloatingPointDefaults fp;
  return UpperCholeskyFactor(a, n, r);
}

// --- QR decomposition

QvmStatus QVM_CALL QvmFunc192(double* a, int32_t m, int32_t n, int32_t method, double* q,
                              double* r) {
  platform::FloatingPointDefaults fp;
  return RealQrByMethod(a, m, n, QrMethod{method}, q, r);
}

QvmStatus QVM_CALL QvmFunc228(Complex* a, int32_t m, int32_t n, Complex* q, Complex* r) {
  platform::FloatingPointDefaults fp;
  // The complex export offers no choice of method, unlike QvmFunc192, and holds the inner flag at
  // false.
  return ComplexQr(a, m, n, false, q, r);
}

QvmStatus QVM_CALL QvmFunc243(double* a, int32_t m, int32_t n, int32_t pivoting, int32_t economy,
                              int32_t* p, double* q, double* r) {
  platform::FloatingPointDefaults fp;
  // Here economy is a plain yes or no, so 1, 2 and -1 all mean true. The number in pivoting is
  // kept, since it selects one of several ways. The pointer p is handed on whatever pivoting says.
  return QrByPivoting(a, m, n, QrPivoting{pivoting}, economy != 0, p, q, r);
}

QvmStatus QVM_CALL QvmFunc245(Complex* a, int32_t m, int32_t n, int32_t pivoting, int32_t economy,
                              int32_t* p, Complex* q, Complex* r) {
  platform::FloatingPointDefaults fp;
  return QrByPivoting(a, m, n, QrPivoting{pivoting}, economy != 0, p, q, r);
}

// --- Linear systems and inverses by matrix type

QvmStatus QVM_CALL QvmFunc198(double* a, int32_t n, int32_t type, double* inverse) {
  platform::FloatingPointDefaults fp;
  // The type tells the inner function which structure it may assume. The inverse has its own
  // array, but a is not const and may be changed on the way.
  return InverseByType(a, n, MatrixType{type}, inverse);
}

QvmStatus QVM_CALL QvmFunc212(Complex* a, int32_t n, int32_t type, Complex* inverse) {
  platform::FloatingPointDefaults fp;
  return InverseByType(a, n, MatrixType{type}, inverse);
}

QvmStatus QVM_CALL QvmFunc241(const double* a, int32_t m, int32_t n, int32_t type, double* b,
                              int32_t nrhs, double* x) {
  platform::FloatingPointDefaults fp;
  // Here nrhs is the number of right-hand sides held in b, with the same number of solutions in x.
  // Only a is promised to stay unchanged.
  return SolveByType(a, m, n, MatrixType{type}, b, nrhs, x);
}

QvmStatus QVM_CALL QvmFunc242(const Complex* a, int32_t m, int32_t n, int32_t type, Complex* b,
                              int32_t nrhs, Complex* x) {
  platform::FloatingPointDefaults fp;
  return SolveByType(a, m, n, MatrixType{type}, b, nrhs, x);
}

QvmStatus QVM_CALL QvmFunc197(const double* a, int32_t m, int32_t n, double* b, int32_t type,
                              double* x) {
  platform::FloatingPointDefaults fp;
  // Equal to QvmFunc241 with nrhs set to 1. The two exports order b and type differently, so a
  // call cannot be moved from one to the other by just dropping an argument.
  return SolveByType(a, m, n, MatrixType{type}, b, 1, x);
}

QvmStatus QVM_CALL QvmFunc218(const Complex* a, int32_t m, int32_t n, Complex* b, int32_t type,
                              Complex* x) {
  platform::FloatingPointDefaults fp;
  return SolveByType(a, m, n, MatrixType{type}, b, 1, x);
}

// --- Singular value decomposition

QvmStatus QVM_CALL QvmFunc195(const double* a, int32_t m, int32_t n, double* s) {
  platform::FloatingPointDefaults fp;
  return RealSingularValues(a, m, n, s);
}

QvmStatus QVM_CALL QvmFunc216(const Complex* a, int32_t m, int32_t n, Complex* s) {
  platform::FloatingPointDefaults fp;
  // Singular values are real, but this export returns them in a Complex array. WriteAsComplex
  // hands the lambda a double array to fill and carries the values over to s. There are min(m, n)
  // of them, three for a 5 by 3 matrix. The lambda copies the pointer a, not the matrix.
  return WriteAsComplex(std::min(m, n), s,
                        [=](double* values) { return ComplexSingularValues(a, m, n, values); });
}

QvmStatus QVM_CALL QvmFunc193(double* a, int32_t m, int32_t n, double* u, double* s, double* v) {
  platform::FloatingPointDefaults fp;
  return RealSvd(a, m, n, u, s, v, false);
}

QvmStatus QVM_CALL QvmFunc219(Complex* a, int32_t m, int32_t n, Complex* u, Complex* s,
                              Complex* v) {
  platform::FloatingPointDefaults fp;
  // Only s takes the way through double values. The lambda passes u and v straight on, so they are
  // written in place by the decomposition.
  return WriteAsComplex(std::min(m, n), s,
                        [=](double* values) { return ComplexSvd(a, m, n, u, values, v, false); });
}

QvmStatus QVM_CALL QvmFunc246(const double* a, int32_t m, int32_t n, int32_t option, double* u,
                              double* s, double* v) {
  platform::FloatingPointDefaults fp;
  return SvdByOption(a, m, n, option, u, s, v);
}

QvmStatus QVM_CALL QvmFunc247(const Complex* a, int32_t m, int32_t n, int32_t option, Complex* u,
                              double* s, Complex* v) {
  platform::FloatingPointDefaults fp;
  // Here s is already double, unlike in QvmFunc219, so no conversion to Complex is needed. The
  // option stays a plain number and is interpreted by SvdByOption.
  return SvdByOption(a, m, n, option, u, s, v);
}

// --- Rank, norms, condition number and pseudo-inverse

QvmStatus QVM_CALL QvmFunc200(double* a, int32_t m, int32_t n, double tolerance, double* inverse) {
  platform::FloatingPointDefaults fp;
  return RealPseudoInverse(a, m, n, tolerance, inverse);
}

QvmStatus QVM_CALL QvmFunc229(Complex* a, int32_t m, int32_t n, double tolerance,
                              Complex* inverse) {
  platform::FloatingPointDefaults fp;
  return ComplexPseudoInverse(a, m, n, tolerance, inverse);
}

QvmStatus QVM_CALL QvmFunc207(const double* a, int32_t m, int32_t n, double tolerance,
                              int32_t* rank) {
  platform::FloatingPointDefaults fp;
  // The rank goes into a local first, so that the caller's variable is written only on success and
  // keeps its old value after an error. It needs no initial value, because the error return leaves
  // before it is read.
  int32_t found;
  RETURN_IF_ERROR(RealMatrixRank(a, m, n, tolerance, &found));
  *rank = found;
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc215(const Complex* a, int32_t m, int32_t n, double tolerance,
                              int32_t* rank) {
  platform::FloatingPointDefaults fp;
  // Held back from the caller until the call has succeeded, as in QvmFunc207.
  int32_t found;
  RETURN_IF_ERROR(ComplexMatrixRank(a, m, n, tolerance, &found));
  *rank = found;
  return status::Success;
}

QvmStatus QVM_CALL QvmFunc206(const double* a, int32_t m, int32_t n, int32_t type, double* norm) {
  platform::FloatingPointDefaults fp;
  return RealMatrixNorm(a, m, n, NormType{type}, norm);
}

QvmStatus QVM_CALL QvmFunc223(const Complex* a, int32_t m, int32_t n, int32_t type, double* norm) {
  platform::FloatingPointDefaults fp;
  // The norm of a complex matrix is a real number, so the result is a double here as in the real
  // export.
  return ComplexMatrixNorm(a, m, n, NormType{type}, norm);
}

QvmStatus QVM_CALL QvmFunc205(const double* a, int32_t m, int32_t n, int32_t type,
                              double* condition) {
  platform::FloatingPointDefaults fp;
  return RealConditionNumber(a, m, n, NormType{type}, condition);
}

QvmStatus QVM_CALL QvmFunc222(const Complex* a, int32_t m, int32_t n, int32_t type,
                              double* condition) {
  platform::FloatingPointDefaults fp;
  return ComplexConditionNumber(a, m, n, NormType{type}, condition);
}

// --- Eigenvalues, eigenvectors and positive-definite tests

QvmStatus QVM_CALL QvmFunc202(double* a, int32_t n, int32_t job, double* w, double* v) {
  platform::FloatingPointDefaults fp;
  // The eigenvalues of a real symmetric matrix are real, so w is a double array. QvmFunc201 needs
  // Complex for the same argument.
  return RealSymmetricEigen(a, n, EigenJob{job}, w, v);
}

QvmStatus QVM_CALL QvmFunc201(const double* a, int32_t n, int32_t job, Complex* w, Complex* v) {
  platform::FloatingPointDefaults fp;
  // A real matrix without symmetry can have complex eigenvalues: the one with rows (0, -1) and (1,
  // 0) has i and -i. For that reason both w and v are Complex although a is real.
  return RealGeneralEigen(a, n, EigenJob{job}, w, v);
}

QvmStatus QVM_CALL QvmFunc211(Complex* a, int32_t n, int32_t kind, int32_t job, Complex* w,
                              Complex* v) {
  platform::FloatingPointDefaults fp;
  // Here kind stays a plain number while job gets its enum type. Both arrive as int32_t side by
  // side, so the compiler would not notice if they were exchanged.
  return ComplexEigen(a, n, kind, EigenJob{job}, w, v);
}

QvmStatus QVM_CALL QvmFunc209(const double* a, int32_t n, int32_t* isPositiveDefinite) {
  platform::FloatingPointDefaults fp;
  // The status says whether the test could be made, and the flag gives its answer. A caller needs
  // to look at both.
  return RealPositiveDefiniteTest(a, n, isPositiveDefinite);
}

QvmStatus QVM_CALL QvmFunc226(const Complex* a, int32_t n, int32_t* isPositiveDefinite) {
  platform::FloatingPointDefaults fp;
  return ComplexPositiveDefiniteTest(a, n, isPositiveDefinite);
}

// --- Balancing, Hessenberg and Schur forms

QvmStatus QVM_CALL QvmFunc248(double* a, int32_t n, int32_t job, int32_t* ilo, int32_t* ihi,
                              double* scale, double* b) {
  platform::FloatingPointDefaults fp;
  // The values left in ilo, ihi and scale describe the balancing. QvmFunc250 needs them again,
  // together with the same job, to carry vectors back to the unbalanced matrix.
  return RealBalance(BalanceJob{job}, a, n, ilo, ihi, scale, b);
}

QvmStatus QVM_CALL QvmFunc249(Complex* a, int32_t n, int32_t job, int32_t* ilo, int32_t* ihi,
                              double* scale, Complex* b) {
  platform::FloatingPointDefaults fp;
  return ComplexBalance(BalanceJob{job}, a, n, ilo, ihi, scale, b);
}

QvmStatus QVM_CALL QvmFunc250(double* v, int32_t n, int32_t side, int32_t job, int32_t ilo,
                              int32_t ihi, const double* scale, double* out) {
  platform::FloatingPointDefaults fp;
  // The order n is passed a second time as the other size of v, so this export handles square v
  // only. A side other than zero becomes true. The values of job, ilo, ihi and scale must come
  // from the balancing that is being undone.
  return RealBalanceBackTransform(BalanceJob{job}, side != 0, n, ilo, ihi, scale, n, v, out);
}

QvmStatus QVM_CALL QvmFunc251(Complex* v, int32_t n, int32_t side, int32_t job, int32_t ilo,
                              int32_t ihi, const double* scale, Complex* out) {
  platform::FloatingPointDefaults fp;
  return ComplexBalanceBackTransform(BalanceJob{job}, side != 0, n, ilo, ihi, scale, n, v, out);
}

QvmStatus QVM_CALL QvmFunc254(double* a, int32_t n, double* h, double* q) {
  platform::FloatingPointDefaults fp;
  // The reduction covers the whole matrix, from index 0 to n - 1, which is 3 for n = 4. Taking
  // max(n, 1) first keeps the upper index at 0 when n is zero or negative, so it never becomes
  // negative itself.
  return RealHessenberg(a, n, 0, std::max(n, 1) - 1, h, q);
}

QvmStatus QVM_CALL QvmFunc255(Complex* a, int32_t n, Complex* h, Complex* q) {
  platform::FloatingPointDefaults fp;
  return ComplexHessenberg(a, n, 0, std::max(n, 1) - 1, h, q);
}

QvmStatus QVM_CALL QvmFunc258(const double* a, int32_t n, int32_t order, double* z, double* t,
                              Complex* w) {
  platform::FloatingPointDefaults fp;
  // The export has no parameters for the two null arguments. Here z and t are real, but w is
  // Complex, since a real matrix can have complex eigenvalues.
  return RealSchur(a, n, EigenvalueOrder{order}, nullptr, nullptr, z, t, w);
}

QvmStatus QVM_CALL QvmFunc259(const Complex* a, int32_t n, int32_t order, Complex* z, Complex* t,
                              Complex* w) {
  platform::FloatingPointDefaults fp;
  return ComplexSchur(a, n, EigenvalueOrder{order}, nullptr, nullptr, z, t, w);
}

// --- Generalised eigenproblems and QZ forms

QvmStatus QVM_CALL QvmFunc252(const double* a, const double* b, int32_t n, Complex* lambda,
                              Complex* left, Complex* right) {
  platform::FloatingPointDefaults fp;
  // Returns each eigenvalue as one finished quotient. QvmFunc256 gives alpha and beta apart
  // instead, which still describes the case where beta is zero and no finite quotient exists.
  return GeneralizedEigenvalueQuotients(a, b, n, lambda, left, right);
}

QvmStatus QVM_CALL QvmFunc253(const Complex* a, const Complex* b, int32_t n, Complex* lambda,
                              Complex* left, Complex* right) {
  platform::FloatingPointDefaults fp;
  return GeneralizedEigenvalueQuotients(a, b, n, lambda, left, right);
}

QvmStatus QVM_CALL QvmFunc256(const double* a, const double* b, int32_t n, int32_t order, double* s,
                              double* t, double* q, double* z, Complex* alpha, double* beta,
                              Complex* left, Complex* right) {
  platform::FloatingPointDefaults fp;
  // The braces fill the output structure by position. Four of its pointers are double arrays in a
  // row, so a changed order would compile and put results in the wrong arrays.
  return RealQzDecompose(a, b, n, EigenvalueOrder{order}, {s, t, q, z, alpha, beta, left, right});
}

QvmStatus QVM_CALL QvmFunc257(const Complex* a, const Complex* b, int32_t n, int32_t order,
                              Complex* s, Complex* t, Complex* q, Complex* z, Complex* alpha,
                              Complex* beta, Complex* left, Complex* right) {
  platform::FloatingPointDefaults fp;
  // In the complex form the eight outputs all have one type, beta included, so the compiler
  // catches no exchange at all. Keep the order equal to that of the structure.
  return ComplexQzDecompose(a, b, n, EigenvalueOrder{order},
                            {s, t, q, z, alpha, beta, left, right});
}

// --- Correlation matrices for linear prediction

QvmStatus QVM_CALL QvmFunc415(const double* x, int32_t n, int32_t p, int32_t method, double* r) {
  platform::FloatingPointDefaults fp;
  // Overloaded for real and complex signals; the type of x decides, and r has the same element
  // type.
  return ArCorrelationMatrixOfSignal(x, n, p, CorrelationMethod{method}, r);
}

QvmStatus QVM_CALL QvmFunc416(const Complex* x, int32_t n, int32_t p, int32_t method, Complex* r) {
  platform::FloatingPointDefaults fp;
  return ArCorrelationMatrixOfSignal(x, n, p, CorrelationMethod{method}, r);
}

// --- Polynomial roots

QvmStatus QVM_CALL QvmFunc231(const double* coefficients, int32_t n, Complex* roots) {
  platform::FloatingPointDefaults fp;
  // The roots are Complex even for real coefficients: x squared plus 1 has the roots i and -i.
  return RealMadsenRoots(coefficients, n, roots);
}

QvmStatus QVM_CALL QvmFunc299(const double* coefficients, int32_t n, Complex* roots) {
  platform::FloatingPointDefaults fp;
  // This export and QvmFunc231 have the same signature but use different root finders, so
  // exchanging them compiles and changes the method.
  return ListRepeatedRoots(coefficients, n, roots);
}

QvmStatus QVM_CALL QvmFunc300(const Complex* coefficients, int32_t n, Complex* roots) {
  platform::FloatingPointDefaults fp;
  return ListRepeatedRoots(coefficients, n, roots);
}
