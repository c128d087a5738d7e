// The LAPACK and CBLAS routines that the library calls, with one name for each pair of twins.
//
// LAPACK's matrices are column-major and its indices start at 1. An argument that it refuses may
// end the host process, so every caller checks first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/complex.h"
#include "foundation/status.h"
#include "foundation/work_memory.h"

namespace quolsar::blas {

// The numbers belong to the CBLAS interface and must stay as they are.
enum Layout : int { RowMajor = 101, ColumnMajor = 102 };
enum Operation : int { AsGiven = 111, Transposed = 112, ConjugateTransposed = 113 };

extern "C" {
// The increments are steps between elements: 1 walks along a row of a row-major matrix, and the
// row length walks down a column.
void cblas_dcopy(int n, const double* x, int incx, double* y, int incy);
void cblas_zcopy(int n, const Complex* x, int incx, Complex* y, int incy);
// It conjugates x, not y, and returns the sum through `dot`.
void cblas_zdotc_sub(int n, const Complex* x, int incx, const Complex* y, int incy, Complex* dot);
// C = alpha · onA(A) · onB(B) + beta · C, where C is m × n and k is the dimension that the product
// sums over. Each ld is the distance between the starts of neighbouring rows, or of columns if the
// layout is ColumnMajor.
void cblas_dgemm(Layout, Operation onA, Operation onB, int m, int n, int k, double alpha,
                 const double* a, int lda, const double* b, int ldb, double beta, double* c,
                 int ldc);
// Unlike the real twin, this takes alpha and beta by address.
void cblas_zgemm(Layout, Operation onA, Operation onB, int m, int n, int k, const Complex* alpha,
                 const Complex* a, int lda, const Complex* b, int ldb, const Complex* beta,
                 Complex* c, int ldc);
}

// The two overloads let a template copy either element type under one name.
inline void Copy(int n, const double* x, int incx, double* y, int incy) {
  cblas_dcopy(n, x, incx, y, incy);
}
inline void Copy(int n, const Complex* x, int incx, Complex* y, int incy) {
  cblas_zcopy(n, x, incx, y, incy);
}

// C (m × n) = onA(A) · onB(B). For real data the conjugate transpose is the transpose.
inline void Multiply(Layout layout, Operation onA, Operation onB, int m, int n, int k,
                     const double* a, int lda, const double* b, int ldb, double* c, int ldc) {
  // With beta = 0, BLAS does not read C, so C may be uninitialised memory. It must not overlap A
  // or B.
  cblas_dgemm(layout, onA, onB, m, n, k, 1, a, lda, b, ldb, 0, c, ldc);
}
inline void Multiply(Layout layout, Operation onA, Operation onB, int m, int n, int k,
                     const Complex* a, int lda, const Complex* b, int ldb, Complex* c, int ldc) {
  // The factors need names because the routine wants their addresses.
  const Complex one{1}, zero{};
  cblas_zgemm(layout, onA, onB, m, n, k, &one, a, lda, b, ldb, &zero, c, ldc);
}

// Row-major, into a C whose rows have no gaps.
template <class T>
void RowMajorGemm(Operation onA, Operation onB, int m, int n, int k, const T* a, int lda,
                  const T* b, int ldb, T* c) {
  // The last argument is the row length of C: for a 2 × 3 product, row 1 starts at c + 3.
  Multiply(RowMajor, onA, onB, m, n, k, a, lda, b, ldb, c, n);
}
// With T already fixed, arguments such as a null pointer convert as in a plain call, where the
// template would have to deduce T from them.
inline constexpr auto& RowMajorDgemm = RowMajorGemm<double>;
inline constexpr auto& RowMajorZgemm = RowMajorGemm<Complex>;

}  // namespace quolsar::blas

namespace quolsar::lapack {

// Fortran takes every argument by address, which is what a reference is, and after them the length
// of each character argument by value. Its integers and logicals are 32 bits wide.
using Int = const int32_t&;
using Letter = const char&;
using Length = size_t;

extern "C" {
// The length √(x² + y²), computed so that the squares do not overflow needlessly.
double dlapy2_(const double& x, const double& y);

// Band systems
void dgbsv_(Int n, Int kl, Int ku, Int nrhs, double* ab, Int ldab, int32_t* ipiv, double* b,
            Int ldb, int32_t& info);

// QR decompositions
void dgelqf_(Int m, Int n, double* a, Int lda, double* tau, double* work, Int lwork, int32_t& info);
void zgelqf_(Int m, Int n, Complex* a, Int lda, Complex* tau, Complex* work, Int lwork,
             int32_t& info);
// Generates rows of Q from the reflections that dgelqf leaves in a and tau. A row-major A read by
// columns is Aᵀ, and Aᵀ = L·Q means A = Qᵀ·Lᵀ, so an LQ decomposition of the one is a QR
// decomposition of the other.
void dorglq_(Int m, Int n, Int k, double* a, Int lda, const double* tau, double* work, Int lwork,
             int32_t& info);
void zunglq_(Int m, Int n, Int k, Complex* a, Int lda, const Complex* tau, Complex* work, Int lwork,
             int32_t& info);
// jpvt is read as well as written: a nonzero entry moves its column to the front, so it must be
// zeroed if all columns are to compete. On return it holds indices from 1.
void dgeqp3_(Int m, Int n, double* a, Int lda, int32_t* jpvt, double* tau, double* work, Int lwork,
             int32_t& info);
// The extra rwork, 2n reals that lwork does not count, keeps this pair from sharing a call through
// Twin.
void zgeqp3_(Int m, Int n, Complex* a, Int lda, int32_t* jpvt, Complex* tau, Complex* work,
             Int lwork, double* rwork, int32_t& info);
// Overwrites the reflections in a with the columns of Q; it needs m ≥ n ≥ k.
void dorgqr_(Int m, Int n, Int k, double* a, Int lda, const double* tau, double* work, Int lwork,
             int32_t& info);
void zungqr_(Int m, Int n, Int k, Complex* a, Int lda, const Complex* tau, Complex* work, Int lwork,
             int32_t& info);

// Balancing and Hessenberg form
void dgebal_(Letter job, Int n, double* a, Int lda, int32_t& ilo, int32_t& ihi, double* scale,
             int32_t& info, Length);
// Returns ilo and ihi counted from 1. From ilo to ihi, scale holds scaling factors; elsewhere it
// holds the indices of exchanged rows and columns.
void zgebal_(Letter job, Int n, Complex* a, Int lda, int32_t& ilo, int32_t& ihi, double* scale,
             int32_t& info, Length);
// Undoes the balancing on the m columns of v. job, ilo, ihi and scale must be those of the
// balancing call.
void dgebak_(Letter job, Letter side, Int n, Int ilo, Int ihi, const double* scale, Int m,
             double* v, Int ldv, int32_t& info, Length, Length);
void zgebak_(Letter job, Letter side, Int n, Int ilo, Int ihi, const double* scale, Int m,
             Complex* v, Int ldv, int32_t& info, Length, Length);
// Leaves H in the upper part of a and its first subdiagonal, and the reflections below that, with
// their n - 1 factors in tau.
void dgehrd_(Int n, Int ilo, Int ihi, double* a, Int lda, double* tau, double* work, Int lwork,
             int32_t& info);
void zgehrd_(Int n, Int ilo, Int ihi, Complex* a, Int lda, Complex* tau, Complex* work, Int lwork,
             int32_t& info);
// ilo and ihi must be those given to dgehrd, or the wrong reflections are multiplied together.
void dorghr_(Int n, Int ilo, Int ihi, double* a, Int lda, const double* tau, double* work,
             Int lwork, int32_t& info);
void zunghr_(Int n, Int ilo, Int ihi, Complex* a, Int lda, const Complex* tau, Complex* work,
             Int lwork, int32_t& info);

// Schur form
void dgees_(Letter jobvs, Letter sort, int32_t (*select)(const double& re, const double& im), Int n,
            double* a, Int lda, int32_t& sdim, double* wr, double* wi, double* vs, Int ldvs,
            double* work, Int lwork, int32_t* bwork, int32_t& info, Length, Length);
// The selector gets a whole eigenvalue here, where the real one gets its two parts. A positive
// info can mean that the iteration did not converge.
void zgees_(Letter jobvs, Letter sort, int32_t (*select)(const Complex&), Int n, Complex* a,
            Int lda, int32_t& sdim, Complex* w, Complex* vs, Int ldvs, Complex* work, Int lwork,
            double* rwork, int32_t* bwork, int32_t& info, Length, Length);
// ifst and ilst are written too: a 2 × 2 block moves as a whole, and an index that points at its
// second row is set to its first.
void dtrexc_(Letter compq, Int n, double* t, Int ldt, double* q, Int ldq, int32_t& ifst,
             int32_t& ilst, double* work, int32_t& info, Length);
// A complex Schur form has no 2 × 2 blocks, so these indices are inputs.
void ztrexc_(Letter compq, Int n, Complex* t, Int ldt, Complex* q, Int ldq, Int ifst, Int ilst,
             int32_t& info, Length);

// Generalised Schur form
void dgghrd_(Letter compq, Letter compz, Int n, Int ilo, Int ihi, double* a, Int lda, double* b,
             Int ldb, double* q, Int ldq, double* z, Int ldz, int32_t& info, Length, Length);
// b must be upper triangular on entry.
void zgghrd_(Letter compq, Letter compz, Int n, Int ilo, Int ihi, Complex* a, Int lda, Complex* b,
             Int ldb, Complex* q, Int ldq, Complex* z, Int ldz, int32_t& info, Length, Length);
// Eigenvalues come as quotients alpha / beta, and a zero beta stands for an infinite one, so test
// beta before dividing.
void dhgeqz_(Letter job, Letter compq, Letter compz, Int n, Int ilo, Int ihi, double* h, Int ldh,
             double* t, Int ldt, double* alphar, double* alphai, double* beta, double* q, Int ldq,
             double* z, Int ldz, double* work, Int lwork, int32_t& info, Length, Length, Length);
void zhgeqz_(Letter job, Letter compq, Letter compz, Int n, Int ilo, Int ihi, Complex* h, Int ldh,
             Complex* t, Int ldt, Complex* alpha, Complex* beta, Complex* q, Int ldq, Complex* z,
             Int ldz, Complex* work, Int lwork, double* rwork, int32_t& info, Length, Length,
             Length);
// The selector is declared without parameters, which suits calls with sort 'N', where it is not
// called.
void dgges_(Letter jobvsl, Letter jobvsr, Letter sort, void (*select)(), Int n, double* a, Int lda,
            double* b, Int ldb, int32_t& sdim, double* alphar, double* alphai, double* beta,
            double* vsl, Int ldvsl, double* vsr, Int ldvsr, double* work, Int lwork, int32_t* bwork,
            int32_t& info, Length, Length, Length);
// wantq and wantz are Fortran logicals, passed as 32-bit integers.
void dtgexc_(Int wantq, Int wantz, Int n, double* a, Int lda, double* b, Int ldb, double* q,
             Int ldq, double* z, Int ldz, int32_t& ifst, int32_t& ilst, double* work, Int lwork,
             int32_t& info);
void ztgexc_(Int wantq, Int wantz, Int n, Complex* a, Int lda, Complex* b, Int ldb, Complex* q,
             Int ldq, Complex* z, Int ldz, Int ifst, int32_t& ilst, int32_t& info);
// mm is the number of columns that vl and vr have room for, and m returns how many were used. A
// complex pair takes two, for the real and imaginary parts.
void dtgevc_(Letter side, Letter howmny, const int32_t* select, Int n, const double* s, Int lds,
             const double* p, Int ldp, double* vl, Int ldvl, double* vr, Int ldvr, Int mm,
             int32_t& m, double* work, int32_t& info, Length, Length);
void ztgevc_(Letter side, Letter howmny, const int32_t* select, Int n, const Complex* s, Int lds,
             const Complex* p, Int ldp, Complex* vl, Int ldvl, Complex* vr, Int ldvr, Int mm,
             int32_t& m, Complex* work, double* rwork, int32_t& info, Length, Length);
}

// Twin<T>(real, complex) is the routine for T, where the two take the same arguments.
template <class T, class RealRoutine, class ComplexRoutine>
constexpr auto& Twin(RealRoutine& real, ComplexRoutine& complex) {
  // This must be decided at compile time: the two routines differ in type, and with a plain `if`
  // the return type could not be deduced.
  if constexpr (kPartCount<T> == 1) {
    return real;
  } else {
    return complex;
  }
}

// Runs routine(work, lwork, info) twice: to ask for the size of its work block, then with such a
// block. A refused argument is an internal failure; a positive info is left to the caller.
template <class T, class Routine>
StatusCode RunWithWorkspace(int32_t& info, Routine routine) {
  // A size of -1 makes LAPACK do no work beyond storing the best size, as a number of type T, in
  // the first element.
  T wanted{};
  routine(&wanted, -1, info);
  if (info != 0) return status::InternalFailure;

  // The block gets at least one element, even if the reported size is 0.
  const WorkArray<T> work(static_cast<int64_t>(std::max(RealPart(wanted), 1.0)));
  if (!work) return status::OutOfMemory;
  routine(work.data(), work.size(), info);
  // info is the caller's variable, so a caller that expects a positive value must look at it even
  // after Success.
  return info < 0 ? status::InternalFailure : status::Success;
}

// For a routine whose info is never positive.
template <class T, class Routine>
StatusCode RunWithWorkspace(Routine routine) {
  int32_t info = 0;
  // info ends here, so a positive one would pass for success.
  return RunWithWorkspace<T>(info, routine);
}

}  // namespace quolsar::lapack
