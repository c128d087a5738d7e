// A host's own x87 and SSE settings, such as lowered precision and unmasked exceptions, reach
// neither the results of the exports nor its own settings after them.
#include <quolsar/quolsar.h>

#include <gtest/gtest.h>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace quolsar {
namespace {

struct Environment {
  uint16_t x87;
  uint32_t mxcsr;
};

Environment CurrentEnvironment() {
  Environment e;
  __asm__ volatile("fnstcw %0\n\tstmxcsr %1" : "=m"(e.x87), "=m"(e.mxcsr));
  return e;
}

// Pending x87 flags are cleared first: they would trap at once under unmasked exceptions.
void SetEnvironment(Environment e) {
  __asm__ volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(e.x87), "m"(e.mxcsr) : "memory");
}

// 24-bit significands, as Direct3D 9 sets them, with invalid operations, division by zero and
// overflow unmasked, on the x87 and in SSE alike.
constexpr Environment kHostile{0x0072, 0x1900};
constexpr uint32_t kMxcsrFlags = 0x3f;

using Results = std::array<double, 3>;

struct Call {
  const char* what;
  std::function<Results()> run;
};

std::vector<Call> Calls() {
  static std::array<double, 4096> tone = [] {
    std::array<double, 4096> x{};
    double phase = 30;
    QvmFunc159(x.size(), 1.5, 440 / 8000.0, &phase, x.data());
    return x;
  }();
  return {{"gamma",
           [] {
             return Results{QvmFunc309(4.7, nullptr), QvmFunc309(-3, nullptr)};
           }},
          {"log gamma",
           [] {
             return Results{QvmFunc312(10.5), QvmFunc312(0), QvmFunc312(-1.5)};
           }},
          {"factorial",
           [] {
             return Results{QvmFunc308(20), QvmFunc308(171), QvmFunc311(-1)};
           }},
          {"error function",
           [] {
             Results r{};
             QvmFunc70(0.7, &r[0]);
             QvmFunc71(5, &r[1]);
             QvmFunc134(-3.5, &r[2]);
             return r;
           }},
          {"tone", [] {
             Results r{};
             QvmFunc377(tone.data(), tone.size(), 1 / 8000.0, nullptr, &r[0], &r[1], &r[2]);
             return r;
           }}};
}

TEST(FloatingPointEnvironment, OfTheHostChangesNoResultAndIsGivenBack) {
  const Environment own = CurrentEnvironment();
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.what);
    Results expected = call.run();

    SetEnvironment(kHostile);
    Results results = call.run();
    Environment after = CurrentEnvironment();
    SetEnvironment(own);

    for (size_t i = 0; i < results.size(); ++i) {
      EXPECT_EQ(std::bit_cast<uint64_t>(results[i]), std::bit_cast<uint64_t>(expected[i]))
          << results[i] << " instead of " << expected[i];
    }
    EXPECT_EQ(after.x87, kHostile.x87);
    EXPECT_EQ(after.mxcsr & ~kMxcsrFlags, kHostile.mxcsr);
  }
}

}  // namespace
}  // namespace quolsar
