// Converts the sections of a cascade between second and fourth order. The arrays are laid out as in
// an IirCascade, and their lengths are the least that they have.
#pragma once

#include "foundation/status.h"

namespace quolsar {

// Multiplies `count` sections together in twos. Of an odd number, the first stays alone, padded.
StatusCode PairSecondOrderSections(const double* feedbackIn, int32_t feedbackInLength,
                                   const double* feedforwardIn, int32_t feedforwardInLength,
                                   int32_t count, double* feedbackOut, int32_t feedbackOutLength,
                                   double* feedforwardOut, int32_t feedforwardOutLength);

// Factors each of `count` sections into two. A padded section is followed by one that does nothing.
StatusCode SplitFourthOrderSections(const double* feedbackIn, int32_t feedbackInLength,
                                    const double* feedforwardIn, int32_t feedforwardInLength,
                                    int32_t count, double* feedbackOut, int32_t feedbackOutLength,
                                    double* feedforwardOut, int32_t feedforwardOutLength);

}  // namespace quolsar
