// The closed Newton-Cotes rules, from one table of weights.
#include "fitting/newton_cotes.h"

#include <cmath>

#include "foundation/work_memory.h"

namespace quolsar {
namespace {

struct Rule {
  double weights[5];
  double divisor;
};

// For panels of one to four intervals, which is also the order of the methods.
constexpr Rule kRules[] = {
    {{1, 1}, 2},
    {{1, 4, 1}, 3},
    {{3, 9, 9, 3}, 8},
    {{14, 64, 24, 64, 14}, 45},
};

// Over `intervals` intervals of length h, which panels of `width` must divide.
double IntegratePanels(const double* y, int32_t intervals, int32_t width, double h) {
  const Rule& rule = kRules[width - 1];
  double sum = 0;
  for (int32_t start = 0; start < intervals; start += width) {
    double panel = 0;
    for (int32_t i = 0; i <= width; ++i) panel += rule.weights[i] * y[start + i];
    sum += panel;
  }
  return sum * h / rule.divisor;
}

}  // namespace

StatusCode IntegrateSamples(const double* y, int32_t n, double dt, IntegrationMethod method,
                            double* result) {
  if (method < IntegrationMethod::Trapezoid || method > IntegrationMethod::Boole) {
    return status::InvalidSelection;
  }
  const int32_t width = static_cast<int32_t>(method) + 1;
  if (n <= width) return status::WrongArraySize;
  RETURN_IF_ERROR(CheckArraySize<double>(n));

  const double h = std::abs(dt);
  const int32_t rest = (n - 1) % width, whole = n - 1 - rest;
  double integral = IntegratePanels(y, whole, width, h);
  if (rest > 0) integral += IntegratePanels(y + whole, rest, rest, h);
  *result = integral;
  return status::Success;
}

}  // namespace quolsar
