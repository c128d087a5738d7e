// Least-squares fits of the caller's own model, by the method of Levenberg and Marquardt.
#pragma once

#include <quolsar/fitting.h>

#include "foundation/status.h"

namespace quolsar {

// A model of either calling convention. Only the matching adapter may call it. The two public
// types are one type on most platforms, so overloads could not tell them apart.
using ModelFunction = void (*)();
using ModelAdapter = double (*)(double x, const double* params, int32_t paramCount, ModelFunction);

double CallModelCdecl(double x, const double* params, int32_t paramCount, ModelFunction model);
double CallModelStdcall(double x, const double* params, int32_t paramCount, ModelFunction model);

struct CallerModel {
  ModelAdapter adapter;
  ModelFunction function;
  int32_t paramCount;

  double operator()(double x, const double* params) const {
    return adapter(x, params, paramCount, function);
  }
};

inline CallerModel AdaptCdecl(QvmCdeclModel model, int32_t paramCount) {
  return {CallModelCdecl, reinterpret_cast<ModelFunction>(model), paramCount};
}

inline CallerModel AdaptStdcall(QvmStdcallModel model, int32_t paramCount) {
  return {CallModelStdcall, reinterpret_cast<ModelFunction>(model), paramCount};
}

// Any negative limit means this.
inline constexpr int32_t kNoIterationLimit = -1;

// sigma (the standard deviation of each point) and iterations may be null. bestFit and mse are
// written only if both are given, and then also when the limit is reached.
StatusCode FitLevenbergMarquardt(const double* x, const double* y, const double* sigma,
                                 double* bestFit, int32_t n, int32_t maxIterations,
                                 const CallerModel& model, double* params, double* mse,
                                 int32_t* iterations);

inline StatusCode FitLevenbergMarquardtCdecl(const double* x, const double* y, const double* sigma,
                                             double* bestFit, int32_t n, int32_t maxIterations,
                                             QvmCdeclModel model, double* params,
                                             int32_t paramCount, double* mse, int32_t* iterations) {
  return FitLevenbergMarquardt(x, y, sigma, bestFit, n, maxIterations,
                               AdaptCdecl(model, paramCount), params, mse, iterations);
}

inline StatusCode FitLevenbergMarquardtStdcall(const double* x, const double* y,
                                               const double* sigma, double* bestFit, int32_t n,
                                               int32_t maxIterations, QvmStdcallModel model,
                                               double* params, int32_t paramCount, double* mse,
                                               int32_t* iterations) {
  return FitLevenbergMarquardt(x, y, sigma, bestFit, n, maxIterations,
                               AdaptStdcall(model, paramCount), params, mse, iterations);
}

// Fits the points whose weight is not 0; all of them, unweighted, if there are none or w is null.
// bestFit is written only on success, and mse only with it.
StatusCode FitWeightedLevenbergMarquardt(const double* x, const double* y, const double* w,
                                         double* bestFit, int32_t n, int32_t maxIterations,
                                         const CallerModel& model, double* params, double* mse,
                                         int32_t* iterations);

}  // namespace quolsar
