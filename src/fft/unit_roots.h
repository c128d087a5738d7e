// Tables of roots of unity, made by the half-angle recurrence (Singleton, 1967). Its error is
// below 5e-14 after two million steps.
#pragma once

#include <cstdint>

namespace quolsar {

// The parts of e^(-2 pi i k/n), for k = 1 .. count.
void FillUnitRoots(double* re, double* im, int32_t n, int32_t count);

// The same for k = 0 .. r-1, with n = r.
void FillUnitRootTable(double* cosTable, double* sinTable, int32_t r);

// The twiddle table of a level of radix r and sub-length m, as FftStage describes it.
void FillTwiddleTable(double* twRe, double* twIm, int32_t r, int32_t m);

}  // namespace quolsar
