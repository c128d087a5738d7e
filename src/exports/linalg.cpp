// The exports declared in <quolsar/linalg.h>.
#include <quolsar/linalg.h>

#include "foundation/status.h"

using namespace quolsar;

// --- Matrix and vector basics

// --- LU factors, substitution, inverses and determinants

// --- Cholesky factors

// --- QR decomposition

// --- Linear systems and inverses by matrix type

// --- Singular value decomposition

// --- Rank, norms, condition number and pseudo-inverse

// --- Eigenvalues, eigenvectors and positive-definite tests

// --- Balancing, Hessenberg and Schur forms

// --- Generalised eigenproblems and QZ forms

// --- Correlation matrices for linear prediction

// --- Polynomial roots
