// Correlation matrices for linear prediction.
#include "linalg/prediction_matrix.h"

#include <quolsar/quolsar.h>

#include "linalg/matrices.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

template <class T>
class PredictionMatrix : public testing::Test {};
TYPED_TEST_SUITE(PredictionMatrix, RealAndComplex);

// Builds the data matrix outright, with zeros for samples outside the signal. For n = 9 and p = 3,
// row 0 of method 3 is x[3], x[2], x[1], x[0]; method 4 adds conjugated rows that run forwards,
// the first from x[0] to x[3].
template <class T>
Matrix<T> ByDefinition(const std::vector<T>& x, int32_t n, int32_t p, int32_t method) {
  const auto at = [&](int t) { return t >= 0 && t < n ? x[t] : T{}; };
  const int32_t rows[] = {n + p, n, n, n - p, 2 * (n - p)};
  const auto data = MatrixOf(rows[method], p + 1, [&](int r, int c) {
    if (method == 4 && r >= n - p) return Conjugate(at(r - (n - p) + c));
    return at(method < 2 ? r - c : r + p - c);
  });
  // Method 0 divides by the signal length and not by its n + p rows; the others divide by their
  // row count.
  return Adjoint(data) * data * (1.0 / (method == 0 ? n : data.rows));
}

TYPED_TEST(PredictionMatrix, EveryMethodMatchesItsDefinition) {
  using T = TypeParam;
  const std::vector<T> x = RandomValues<T>(9);
  for (int32_t method = 0; method < 5; ++method) {
    for (const int32_t p : {0, 3, 8, 9, 12}) {
      SCOPED_TRACE(testing::Message() << "method " << method << ", order " << p);
      Matrix<T> r(p + 1, p + 1);
      // Methods 3 and 4 use no samples outside the signal, so an order of 9 leaves them without a
      // single row.
      const bool refused = method >= 3 && p >= 9;
      ASSERT_EQ(ExportFor<T>(QvmFunc415, QvmFunc416)(x.data(), 9, p, method, r.data()),
                refused ? -20037 : 0);
      EXPECT_TRUE(
          Near(r, refused ? Matrix<T>(p + 1, p + 1) : ByDefinition(x, 9, p, method), 2e-15));
      EXPECT_TRUE(Near(r, Adjoint(r), 0));
    }
  }
}

TYPED_TEST(PredictionMatrix, AStreamOfBlocksEqualsTheSignalSoFar) {
  using T = TypeParam;
  constexpr int32_t p = 4;
  const std::vector<T> x = RandomValues<T>(40);
  for (int32_t method = 0; method < 5; ++method) {
    Matrix<T> r(p + 1, p + 1);
    std::vector<T> history(p), work(40 * (p + 1));
    int32_t count = 0;
    // Methods 3 and 4 need p + 1 = 5 samples for their first row, while the others may start with
    // a block shorter than the history. The call advances count, which also selects the next
    // block.
    for (const int32_t n : method < 3 ? std::vector{2, 1, 3, 2, 11} : std::vector{5, 11, 6}) {
      ASSERT_EQ(ArCorrelationMatrix(&x[count], n, history.data(), p, CorrelationMethod{method},
                                    r.data(), work.data(), &count),
                0);
      EXPECT_TRUE(Near(r, ByDefinition(x, count, p, method), 2e-15)) << method << " at " << count;
    }
  }
}

TEST(PredictionMatrixErrors, LeaveTheResultUntouched) {
  double r = kUntouched;
  EXPECT_EQ(QvmFunc415(nullptr, 0, -1, 5, &r), -20003);
  EXPECT_EQ(QvmFunc415(nullptr, 1, -1, 5, &r), -20059);
  EXPECT_EQ(QvmFunc415(nullptr, 1, 1, 5, &r), -20061);
  EXPECT_EQ(QvmFunc415(nullptr, 1, INT32_MAX, 0, &r), -20001);
  HeapProbe probe;
  probe.largestGranted = 1 << 30;  // more than X needs if its size wraps in 32 bits
  // The 1,000,600 × 601 doubles of the data matrix take about 4.8e9 bytes, which would wrap to
  // about 0.5e9.
  EXPECT_EQ(QvmFunc415(nullptr, 1'000'000, 600, 0, &r), -20001);
  EXPECT_EQ(r, kUntouched);
}

}  // namespace
}  // namespace quolsar
