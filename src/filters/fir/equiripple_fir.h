// Equiripple (Parks-McClellan) FIR design. The taps are written only on success; the deviation also
// when the iterations run out.
#pragma once

#include "filters/filter_type.h"
#include "filters/fir/remez_grid.h"
#include "foundation/complex.h"

namespace quolsar {

using EquirippleBand = QvmEquirippleBand;

inline constexpr int32_t kRemezIterationLimit = 100;

// An iteration limit below 1 stands for kRemezIterationLimit.
StatusCode RemezDesign(int32_t bandCount, const double* desired, const double* weights, double fs,
                       const double* edges, EquirippleType type, int32_t tapCount, double* h,
                       double* deviation, int32_t iterationLimit);

StatusCode DesignEquiripple(int32_t bandCount, const double* desired, const double* weights,
                            double fs, const double* edges, EquirippleType type, int32_t tapCount,
                            double* h, double* deviation);

// Here the types are counted from 0. An infinite field is refused before anything else is checked.
StatusCode DesignEquirippleFromBands(int32_t bandCount, const EquirippleBand* bands, double fs,
                                     int32_t type, int32_t tapCount, double* h, double* deviation,
                                     int32_t iterationLimit);

// Passbands of gain 1 and weight 1 alternating with stopbands, from 0 to fs/2.
struct FilterShape {
  FilterType type;
  double edges[4];  // of the transitions, ascending; lowpass and highpass have only two
  double stopbandWeight = 1;
};

StatusCode DesignEquirippleShape(const FilterShape& shape, double fs, int32_t tapCount, double* h,
                                 double* ripple);

StatusCode DesignEquirippleLowpass(double fs, double fPass, double fStop, int32_t tapCount,
                                   double* h, double* ripple);
StatusCode DesignEquirippleHighpass(double fs, double fStop, double fPass, int32_t tapCount,
                                    double* h, double* ripple);
StatusCode DesignEquirippleBandpass(double fs, double f1, double f2, double f3, double f4,
                                    int32_t tapCount, double* h, double* ripple);
StatusCode DesignEquirippleBandstop(double fs, double f1, double f2, double f3, double f4,
                                    int32_t tapCount, double* h, double* ripple);

// Raises an even tapCount where the shape needs an odd one; y then receives n + tapCount values.
template <class T>
StatusCode FilterByEquirippleFir(const T* x, int32_t n, int32_t tapCount, double fs,
                                 const FilterShape& shape, T* y);

}  // namespace quolsar
