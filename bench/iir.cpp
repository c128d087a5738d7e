// IIR filtering, against the loop that a host would write for itself.
#include <quolsar/quolsar.h>

#include <memory>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Transposed direct form II over second-order sections, from rest.
void FilterPlainly(const QvmIirCascade& cascade, const std::vector<double>& x,
                   std::vector<double>& y) {
  // Each section has two feedback coefficients, so a count of 8 means 4 sections.
  const int sections = cascade.feedbackCount / 2;
  // Two delays per section, zero at the start of every call, so repeated runs give the same
  // output.
  std::vector<double> delays(cascade.feedbackCount);
  for (size_t i = 0; i < x.size(); ++i) {
    double value = x[i];
    for (int s = 0; s < sections; ++s) {
      // The leading feedback coefficient is taken as 1 and not stored, hence strides of 2 and 3:
      // section 2 starts at feedback[4] and feedforward[6].
      const double *a = cascade.feedback + 2 * s, *b = cascade.feedforward + 3 * s;
      double* delay = &delays[2 * s];
      const double output = b[0] * value + delay[0];
      // Needs the old delay[1], so it must come before the line that replaces it.
      delay[0] = b[1] * value - a[0] * output + delay[1];
      delay[1] = b[2] * value - a[1] * output;
      value = output;
    }
    y[i] = value;
  }
}

void Butterworth() {
  constexpr int n = 1'000'000, order = 8;
  std::vector<double> x = RandomValues(n), ours(n), theirs(n);
  const std::unique_ptr<QvmIirCascade, decltype(&QvmFunc234)> cascade(
      QvmFunc233(QvmFilterLowpass, order), QvmFunc234);
  QvmFunc18(1, 0.1, 0, cascade.get());

  Contest contest{.name = "order-8 Butterworth cascade over 10^6",
                  .peer = "plain loop",
                  .bar = 1,
                  .ours = [&] { QvmFunc91(x.data(), n, QvmFunc235(cascade.get()), ours.data()); },
                  .theirs = [&] { FilterPlainly(*cascade, x, theirs); },
                  .difference = [&] { return RelativeDifference(ours, theirs); },
                  .tolerance = 1e-12};
  Run(contest);

  // The same peer and output arrays serve again, but our side now takes the filter's parameters
  // instead of the cascade. A bar of 0 prints the ratio without judging it.
  contest.name = "order-8 Butterworth one-shot over 10^6";
  contest.bar = 0;
  contest.ours = [&] { QvmFunc21(x.data(), n, 1, 0.1, order, ours.data()); };
  Run(contest);
}

const Group group("filters", Butterworth);

}  // namespace
}  // namespace quolsar::bench
