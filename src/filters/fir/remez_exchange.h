// The Remez exchange, after McClellan, Parks and Rabiner (1973): the polynomial in cos(2πf) whose
// largest weighted error on a grid is least.
#pragma once

#include "filters/fir/remez_grid.h"

namespace quolsar {

// A polynomial in barycentric form, by its values at the extremal frequencies.
struct RemezPolynomial {
  WorkArray<double> nodes;
  WorkArray<double> weights;
  WorkArray<double> values;
  double deviation = 0;  // the size of its weighted error at the nodes
};

// Running out of iterations is not an error here: it leaves *converged false.
StatusCode RemezExchange(const RemezGrid& grid, int32_t cosineCount, int32_t iterationLimit,
                         RemezPolynomial* polynomial, bool* converged);

// The weighted error at each point of the grid.
void ComputeGridErrors(const RemezGrid& grid, const RemezPolynomial& polynomial, double* error);

// The value at f cycles per sample.
double RemezInterpolate(const RemezPolynomial& polynomial, double f);

}  // namespace quolsar
