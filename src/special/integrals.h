// Functions defined by an integral: Dawson's, Fresnel's, Spence's, and the exponential, sine and
// cosine integrals. A null output is skipped.
#pragma once

#include <cstdint>

namespace quolsar {

double Dawson(double x);
void Fresnel(double x, double* s, double* c);

double ExponentialIntegralEn(int32_t n, double x);

// Ci and Chi are those of |x|.
void SineCosineIntegrals(double x, double* si, double* ci);
double SineIntegral(double x);
double CosineIntegral(double x);
double HyperbolicSineIntegral(double x);
double HyperbolicCosineIntegral(double x);

// The dilogarithm of 1 - x.
double Spence(double x);

}  // namespace quolsar
