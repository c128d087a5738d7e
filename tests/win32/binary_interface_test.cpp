// What is particular to a 32-bit host: record layouts, its stack, its address space and its heap.
#include <quolsar/quolsar.h>
#include <windows.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "support/arrays.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

using Offsets = std::vector<size_t>;

// Pins down what a 32-bit caller relies on, by calling the exports with extreme arguments and on
// shifted stacks. The layout checks compare offsets with literal numbers, and the stack checks go
// through a small assembly caller. The size checks expect a refusal before any element is touched,
// which they prove with memory that cannot be accessed and with outputs preset to 7. The last test
// takes ownership of arrays that the library allocated.
TEST(Records, AreRunsOfThirtyTwoBitWords) {
  using Cascade = QvmIirCascade;
  // Counts and pointers take four bytes each, so nine fields end at 36. Listing the size as well
  // catches padding after the last field.
  EXPECT_EQ((Offsets{offsetof(Cascade, filterType), offsetof(Cascade, order),
                     offsetof(Cascade, resetPending), offsetof(Cascade, feedbackCount),
                     offsetof(Cascade, feedback), offsetof(Cascade, feedforwardCount),
                     offsetof(Cascade, feedforward), offsetof(Cascade, stateCount),
                     offsetof(Cascade, state), sizeof(Cascade)}),
            (Offsets{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));

  using State = QvmComplexIirState;
  EXPECT_EQ((Offsets{offsetof(State, count), offsetof(State, values), sizeof(State)}),
            (Offsets{0, 4, 8}));

  using Fir = QvmNarrowbandFir;
  EXPECT_EQ(
      (Offsets{offsetof(Fir, filterType), offsetof(Fir, interpolationFactor),
               offsetof(Fir, modelTapCount), offsetof(Fir, modelTaps),
               offsetof(Fir, suppressorTapCount), offsetof(Fir, suppressorTaps), sizeof(Fir)}),
      (Offsets{0, 4, 8, 12, 16, 20, 24}));

  EXPECT_EQ((Offsets{sizeof(QvmComplex), sizeof(QvmWindowConstants), sizeof(QvmEquirippleBand)}),
            (Offsets{16, 16, 32}));
}

// Calls a stdcall export of pointers and integers with the stack `offset` bytes off a 16-byte
// boundary, and checks that the export takes its arguments off the stack.
template <class... Parameters>
QvmStatus CallOffBoundary(uint32_t offset, QvmStatus(QVM_CALL* function)(Parameters...),
                          std::type_identity_t<Parameters>... arguments) {
  // Each argument must be exactly one 32-bit word; a double would not compile here. The parameter
  // types are deduced from the function alone, so a double* may be passed for a const double*.
  const uint32_t words[] = {std::bit_cast<uint32_t>(arguments)...};
  const uint32_t* source = words;
  uint32_t count = sizeof...(arguments);
  auto result = std::bit_cast<uint32_t>(function);
  uint32_t stackChange;
  // The old stack pointer waits in ebx, which a callee must preserve, so it can be restored
  // whatever the export does to the stack. The loop pushes the last word first, as stdcall wants,
  // and needs at least one argument because it tests its counter after decrementing. edi keeps the
  // stack pointer from before the pushes, and after the call the difference from it is what the
  // export failed to remove.
  asm volatile(
      "mov %%esp, %%ebx\n"
      "and $-16, %%esp\n"
      "sub %%edx, %%esp\n"
      "mov %%esp, %%edi\n"
      "1: push -4(%%esi, %%ecx, 4)\n"
      "loop 1b\n"
      "call *%%eax\n"
      "sub %%esp, %%edi\n"
      "mov %%ebx, %%esp\n"
      : "+a"(result), "+d"(offset), "+c"(count), "+S"(source), "=&D"(stackChange)
      :
      : "ebx", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  // An export that left two arguments for its caller to remove would give 8 here.
  EXPECT_EQ(stackChange, 0u);
  return static_cast<QvmStatus>(result);
}

TEST(Stack, NeedsOnlyFourByteAlignment) {
  constexpr int32_t n = 20;
  const Reals x = RandomReals(n * n);
  const auto resultsAt = [&](uint32_t offset) {
    // The transform works in place, so it gets a copy and x stays the same for every offset.
    Reals spectrum = x, product(n * n), t(n * n), z(n * n);
    Complexes eigenvalues(n);
    EXPECT_EQ(CallOffBoundary(offset, QvmFunc161, spectrum.data(), n * n), 0);
    EXPECT_EQ(CallOffBoundary(offset, QvmFunc119, x.data(), x.data(), n, n, n, product.data()), 0);
    EXPECT_EQ(
        CallOffBoundary(offset, QvmFunc258, x.data(), n, 1, z.data(), t.data(), eigenvalues.data()),
        0);
    return std::vector{spectrum, product, t, z};
  };
  const auto aligned = resultsAt(0);
  // The offset is applied before the arguments are pushed, so their number shifts the alignment at
  // the call itself. Trying all four offsets covers every four-byte position for each export,
  // however many arguments it takes. The results must be equal, not merely close.
  for (const uint32_t offset : {4, 8, 12}) EXPECT_EQ(resultsAt(offset), aligned);
}

// Each of these would ask for a few bytes, and overrun them, if its size wrapped.
TEST(Sizes, BeyondTheAddressSpaceAreOutOfMemory) {
  // In bytes this is 2^32 + 64 for doubles, which a 32-bit size would hold as 64.
  constexpr int32_t kWraps = (1 << 29) + 8;
  double x[4] = {1, 2, 3, 4}, result;
  QvmComplex spectrum[4];
  const HeapProbe probe;

  EXPECT_EQ(QvmFunc124(x, 4, 0, 1, kWraps, &result), -20001);
  EXPECT_EQ(QvmFunc161(x, kWraps), -20001);
  EXPECT_EQ(QvmFunc262(x, 4, kWraps, nullptr, 0, spectrum), -20001);
  EXPECT_EQ(QvmFunc32(x, kWraps, x, 4, x), -20001);
  // Here the order squared is what grows too large: 32768 * 32768 doubles take 2^33 bytes, which
  // wraps to 0.
  EXPECT_EQ(QvmFunc258(x, 32768, 0, x, x, spectrum), -20001);
  // These two return a pointer instead of a status, so the refusal shows as null.
  EXPECT_EQ(QvmFunc233(QvmFilterLowpass, kWraps), nullptr);
  EXPECT_EQ(QvmFunc260(kWraps), nullptr);
  // Whatever a call obtained before it gave up must have been given back.
  EXPECT_EQ(probe.liveBlocks, 0);
}

// Here 2^28 doubles fill 2^31 bytes, one more than a pointer difference can count. Such arrays
// are refused before an element is read, so these give a page that faults at any access.
TEST(Sizes, ArraysOfMoreThanPtrdiffMaxBytesAreRefusedBeforeBeingRead) {
  constexpr int32_t kDoubles = 1 << 28;
  // Reserving without committing takes address space but no memory, and any read or write faults.
  auto* const x = static_cast<double*>(VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_NOACCESS));
  ASSERT_NE(x, nullptr);
  // 512 doubles are 4096 bytes, so the output starts apart from the input but still inside the
  // reserved range.
  double* const out = x + 512;
  double max = 7, min = 7, sum = 7;
  int32_t maxIndex = 7, minIndex = 7, maxRow = 7, maxCol = 7, minRow = 7, minCol = 7;

  EXPECT_EQ(QvmFunc120(x, kDoubles, &max, &maxIndex, &min, &minIndex), -20001);
  // Each dimension is modest; only the product, 2^28, is too large.
  EXPECT_EQ(QvmFunc121(x, 1 << 14, 1 << 14, &max, &maxRow, &maxCol, &min, &minRow, &minCol),
            -20001);
  EXPECT_EQ(QvmFunc160(x, kDoubles, 0, nullptr), -20001);
  EXPECT_EQ(QvmFunc160(x, kDoubles, 1, out), -20001);
  EXPECT_EQ(QvmFunc170(x, kDoubles, &sum), -20001);
  EXPECT_EQ(QvmFunc3(x, x, kDoubles, out), -20001);
  EXPECT_EQ(QvmFunc177(x, 1 << 14, 1 << 14, out), -20001);
  double median = 7;
  EXPECT_EQ(QvmFunc123(x, kDoubles, &median), -20001);
  // The median and the mode count are set even on failure, to NaN and 0, unlike the outputs
  // checked at the end.
  EXPECT_TRUE(std::isnan(median));
  int32_t count = 1;
  EXPECT_EQ(QvmFunc340(x, kDoubles, 0, out, &count), -20001);
  EXPECT_EQ(count, 0);
  // max and min serve again as outputs here, so the final comparison covers this call too.
  EXPECT_EQ(QvmFunc139(x, kDoubles, -1, {1.5, 1}, 1, 3, &max, &min), -20001);
  EXPECT_EQ(QvmFunc285(x, x, nullptr, kDoubles, 1, nullptr, out), -20001);
  double levels[9];
  int32_t times[4];
  EXPECT_EQ(QvmFunc142(x, kDoubles, &levels[0], &levels[1], &levels[2], &levels[3], &levels[4],
                       &levels[5], &levels[6], &levels[7], &times[0], &times[1], &times[2],
                       &times[3], &levels[8]),
            -20001);
  EXPECT_EQ((Reals{max, min, sum}), (Reals{7, 7, 7}));
  EXPECT_EQ((std::vector{maxIndex, minIndex, maxRow, maxCol, minRow, minCol}),
            (std::vector{7, 7, 7, 7, 7, 7}));
  VirtualFree(x, 0, MEM_RELEASE);
}

// Every subsystem: a count of 2^28 doubles, or 2^27 complex values, on a page that faults at any
// access, leaves the scalar outputs as they were.
TEST(Sizes, EverySubsystemRefusesSuchAnArrayBeforeReadingIt) {
  constexpr int32_t kDoubles = 1 << 28, kComplex = 1 << 27;
  void* const page = VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_NE(page, nullptr);
  auto* const x = static_cast<double*>(page);
  auto* const z = static_cast<QvmComplex*>(page);
  auto* const levels = static_cast<int32_t*>(page);
  double* const out = x + 512;
  auto* const zOut = z + 256;
  // The calls share these outputs by reference, and all of them are compared after each call, so a
  // stray write is reported under the name of the call that made it.
  double a = 7, b = 7, c = 7, d = 7, e = 7, f = 7, g = 7;
  QvmComplex product = {7, 7};
  QvmWindowConstants constants = {7, 7};
  const struct {
    const char* name;
    std::function<QvmStatus()> call;
  } cases[] = {
      {"dot product", [&] { return QvmFunc191(x, x, kDoubles, &a); }},
      {"convolution", [&] { return QvmFunc32(x, kDoubles, x, 1, out); }},
      {"complex power spectrum", [&] { return QvmFunc467(z, kComplex, out); }},
      {"cosine transform", [&] { return QvmFunc270(x, kDoubles, 0, out); }},
      {"Hartley transform", [&] { return QvmFunc78(x, kDoubles); }},
      {"complex RMS", [&] { return QvmFunc369(z, kComplex, &a); }},
      {"one-way ANOVA",
       [&] { return QvmFunc6(x, levels, kDoubles, 2, &a, &b, &c, &d, &e, &f, &g); }},
      {"complex dot product", [&] { return QvmFunc221(z, z, kComplex, &product); }},
      {"Hanning window", [&] { return QvmFunc89(x, kDoubles); }},
      {"window constants", [&] { return QvmFunc283(x, kDoubles, &constants); }},
      {"windowed FIR", [&] { return QvmFunc481(x, kDoubles, 15, 1000, 100, 0, 0, out); }},
      {"sine wave", [&] { return QvmFunc159(kDoubles, 1, 0.1, &b, out); }},
      {"integral", [&] { return QvmFunc95(x, kDoubles, 1, 0, 0, out); }},
      {"phase unwrapping", [&] { return QvmFunc183(x, kDoubles); }},
      {"shuffle", [&] { return QvmFunc396(x, kDoubles, 1, levels + 1024); }},
      {"complex shuffle", [&] { return QvmFunc397(zOut, kComplex, 1, levels + 1024); }},
      {"polynomial interpolation", [&] { return QvmFunc138(x, x, kDoubles, 0, &c, &d); }},
      {"goodness of fit", [&] { return QvmFunc284(x, x, nullptr, kDoubles, 1, &e, &f, &g); }},
      {"line fit", [&] { return QvmFunc117(x, x, kDoubles, out, &a, &b, &c); }},
      {"spline", [&] { return QvmFunc164(x, x, kDoubles, 0, 0, out); }},
  };
  for (const auto& [name, call] : cases) {
    EXPECT_EQ(call(), -20001) << name;
    // Compared as text, since == on two char pointers would compare addresses.
    if (name == std::string_view("complex RMS")) {  // which gives NaN on an error
      EXPECT_TRUE(std::isnan(a));
      // Later cases expect 7 here again.
      a = 7;
    }
    EXPECT_EQ((Reals{a, b, c, d, e, f, g, product.re, product.im, constants.enbw,
                     constants.coherentGain}),
              Reals(11, 7))
        << name;
  }
  VirtualFree(page, 0, MEM_RELEASE);
}

TEST(Heap, TheHostFreesThePeakDetectorsArrays) {
  // The parabola through 3, 4, 3 peaks at index 3 with height 4, and its second derivative is 3 -
  // 2 * 4 + 3 = -2.
  const double x[] = {0, 0, 3, 4, 3, 0, 0};
  int32_t count;
  double *locations, *amplitudes, *curvatures;
  ASSERT_EQ(
      QvmFunc194(x, 7, 1, 3, QvmFindPeaks, 1, 1, &count, &locations, &amplitudes, &curvatures), 0);
  // Fatal on a mismatch, because the pointers are dereferenced next.
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(Near(Reals{*locations, *amplitudes, *curvatures}, {3, 4, -2}, 1e-12));

  for (double* array : {locations, amplitudes, curvatures}) {
    // The size query and the free below work only if library and host share one C runtime heap.
    // One peak means one double in each array.
    EXPECT_EQ(_msize(array), sizeof(double)) << "not a block of this program's heap";
    std::free(array);
  }
}

}  // namespace
}  // namespace quolsar
