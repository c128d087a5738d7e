// The generalised eigenproblem A·x = λ·B·x by the QZ method: A = Q·S·Zᴴ and B = Q·T·Zᴴ.
#pragma once

#include "linalg/eigenvalue_order.h"

namespace quolsar {

// Eigenvalue j is alpha[j] / beta[j]. The matrices are n × n, and any of them may be null.
template <class T>
struct QzOutputs {
  T* s = nullptr;
  T* t = nullptr;
  T* q = nullptr;
  T* z = nullptr;
  Complex* alpha = nullptr;
  T* beta = nullptr;
  Complex* left = nullptr;
  Complex* right = nullptr;
};

// How the pencil gets to its Schur form. The driver, for real pencils only, rounds differently.
enum class QzRoute { StepByStep, Driver };

// A singular pencil cannot be ordered, which is a warning.
template <class T>
StatusCode QzCore(const T* a, const T* b, int32_t n, EigenvalueOrder order, QzRoute route,
                  const QzOutputs<T>& out);
inline constexpr auto& RealQzCore = QzCore<double>;
inline constexpr auto& ComplexQzCore = QzCore<Complex>;

// Takes the other route too if the first leaves blocks that cannot be exchanged.
StatusCode RealQzDecompose(const double* a, const double* b, int32_t n, EigenvalueOrder order,
                           const QzOutputs<double>& out);
StatusCode ComplexQzDecompose(const Complex* a, const Complex* b, int32_t n, EigenvalueOrder order,
                              const QzOutputs<Complex>& out);

template <class T>
StatusCode GeneralizedEigenvalues(const T* a, const T* b, int32_t n, Complex* alpha, T* beta,
                                  Complex* left, Complex* right);
inline constexpr auto& RealGeneralizedEigenvalues = GeneralizedEigenvalues<double>;
inline constexpr auto& ComplexGeneralizedEigenvalues = GeneralizedEigenvalues<Complex>;

// The same, with each alpha divided by its beta.
template <class T>
StatusCode GeneralizedEigenvalueQuotients(const T* a, const T* b, int32_t n, Complex* lambda,
                                          Complex* left, Complex* right);

}  // namespace quolsar
