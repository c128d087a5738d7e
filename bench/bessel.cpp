// The Bessel function J0, on either side of its change of method.
#include <gsl/gsl_sf_bessel.h>
#include <quolsar/quolsar.h>

#include <algorithm>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Times J0 against GSL over 1000 fixed random points, scaled from [-1, 1) to the given reach. Each
// side fills a whole array, which Run compares before timing starts.
void BesselJ0(const char* name, double reach) {
  std::vector<double> x = RandomValues(1000), ours(x.size()), theirs(x.size());
  for (double& value : x) value *= reach;
  const auto ourJ0 = [](double value) { return QvmFunc302(0, value); };

  Run({.name = name,
       .peer = "GSL",
       .bar = 1.0,
       .ours = [&] { std::transform(x.begin(), x.end(), ours.begin(), ourJ0); },
       .theirs = [&] { std::transform(x.begin(), x.end(), theirs.begin(), gsl_sf_bessel_J0); },
       .difference = [&] { return RelativeDifference(ours, theirs); },
       .tolerance = 1e-14});
}

// Another file also registers a "special" group; the registry holds both under that name.
const Group group("special", [] {
  BesselJ0("J0 at 1000 points, |x| < 4", 4);
  BesselJ0("J0 at 1000 points, |x| < 100", 100);
});

}  // namespace
}  // namespace quolsar::bench
