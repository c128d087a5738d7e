// About 32 digits as the unevaluated sum of two doubles (Dekker, 1971), for sums that cancel.
#pragma once

namespace quolsar {

// A factor or quotient above 1e300 gives NaN.
struct DoubleDouble {
  constexpr DoubleDouble(double leading, double rest = 0) : high(leading), low(rest) {}
  constexpr explicit operator double() const { return high; }

  friend constexpr DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
    const DoubleDouble sum = ExactSum(x.high, y.high);
    return ExactSum(sum.high, sum.low + (x.low + y.low));
  }

  friend constexpr DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
    const DoubleDouble product = ExactProduct(x.high, y.high);
    return ExactSum(product.high, product.low + (x.high * y.low + x.low * y.high));
  }

  friend constexpr DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
    const double quotient = x.high / y.high;
    return ExactSum(quotient, (x + y * -quotient).high / y.high);
  }

  double high, low;

 private:
  static constexpr DoubleDouble ExactSum(double a, double b) {
    const double sum = a + b, partOfB = sum - a;
    return {sum, (a - (sum - partOfB)) + (b - partOfB)};
  }

  // Into two halves of 26 bits, whose products do not round.
  static constexpr DoubleDouble Split(double a) {
    const double scaled = (0x1p27 + 1) * a, upper = scaled - (scaled - a);
    return {upper, a - upper};
  }

  static constexpr DoubleDouble ExactProduct(double a, double b) {
    const DoubleDouble x = Split(a), y = Split(b);
    const double product = a * b;
    return {product, x.high * y.high - product + x.high * y.low + x.low * y.high + x.low * y.low};
  }
};

}  // namespace quolsar
