// The floating-point environment that every export runs in, whatever its caller has set.
#pragma once

#include <cstdint>

namespace quolsar::platform {

#if defined(_WIN32) && defined(__i386__)

// In the DLL, exp, log, pow, atan2 and their kin are the C runtime's x87 code, which rounds at the
// precision that the x87 control word sets, and the SSE2 arithmetic follows MXCSR. A host may have
// lowered the precision (to 24 bits, say) or unmasked exceptions, so that the NaNs and infinities
// returned on purpose would trap. An export holds one of these for its whole body: it sets the
// defaults that the results are made with (64-bit x87 precision, round to nearest, every exception
// masked, no flush to zero) and gives the caller's own settings back on the way out. Exception
// flags raised inside accumulate, as after any call, except on the x87 of a caller that has
// unmasked exceptions there: its next x87 instruction would trap on them, so they are cleared.
//
// Everything is inline, so that a result on its way out in st(0) stays there rather than being
// stored and loaded again under the caller's settings (which an emulator rounds, unlike hardware).
// On a virtual AMD EPYC the guard costs 3.8 to 4.0 ns for a caller with the defaults, as programs
// built by MinGW have them, 4.7 to 5.1 ns if only the x87 precision differs (Visual C++, Direct3D
// 9), 20 ns if MXCSR differs, and 186 to 190 ns with x87 exceptions unmasked, for which loading
// the caller's control word alone takes 155 ns there.
class FloatingPointDefaults {
 public:
  FloatingPointDefaults() {
    __asm__ volatile("fnstcw %0\n\tstmxcsr %1" : "=m"(hostX87_), "=m"(hostMxcsr_));
    if (hostX87_ != kX87) __asm__ volatile("fldcw %0" : : "m"(kX87) : "memory");
    if ((hostMxcsr_ & ~kMxcsrFlags) != kMxcsr) {
      uint32_t mxcsr = kMxcsr | (hostMxcsr_ & kMxcsrFlags);
      __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
  }

  ~FloatingPointDefaults() {
    if (hostX87_ != kX87) {
      if ((hostX87_ & kX87Masks) != kX87Masks) __asm__ volatile("fnclex");
      __asm__ volatile("fldcw %0" : : "m"(hostX87_) : "memory");
    }
    if ((hostMxcsr_ & ~kMxcsrFlags) != kMxcsr) {
      uint32_t mxcsr;
      __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
      mxcsr = hostMxcsr_ | (mxcsr & kMxcsrFlags);  // an SSE flag never traps by itself
      __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
  }

  FloatingPointDefaults(const FloatingPointDefaults&) = delete;
  FloatingPointDefaults& operator=(const FloatingPointDefaults&) = delete;

 private:
  // All six exceptions masked, 64-bit significands, round to nearest.
  static constexpr uint16_t kX87 = 0x037f;
  // The same for SSE, with neither denormal inputs nor results flushed to zero.
  static constexpr uint32_t kMxcsr = 0x1f80;
  static constexpr uint32_t kMxcsrFlags = 0x3f;
  static constexpr uint16_t kX87Masks = 0x3f;

  uint16_t hostX87_;
  uint32_t hostMxcsr_;
};

#else

// Elsewhere the library's arithmetic is SSE2 or wider, and the C runtime's is too: the caller's
// rounding mode and traps are the caller's affair, as for any library, and nothing is done.
class FloatingPointDefaults {
 public:
  FloatingPointDefaults() {}
};

#endif

}  // namespace quolsar::platform
