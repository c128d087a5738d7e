// Forward FFTs of complex and of real data, with and without a held plan.
#include <fftw3.h>
#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>
#include <quolsar/quolsar.h>

#include <algorithm>
#include <memory>

#include "contest.h"

namespace quolsar::bench {
namespace {

// Times forward FFTs against FFTW and GSL. A Transform owns our input and output and is our side
// of each contest, while the functions below it prepare the peer and hand it the same input. Held
// plans and tables are made before Run, so they stay out of the measured time. Spectra are
// compared as interleaved real and imaginary parts.
enum class Data { Complex, Real };

// Ties an object from a C library to its release function. A null object is allowed, since
// unique_ptr then never calls the function; AgainstFftw relies on this when no plan is held.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  return {object, free};
}

// Our side of a contest.
struct Transform {
  void operator()(const QvmFftPlan* plan) {
    auto* spectrum = reinterpret_cast<QvmComplex*>(out.data());
    if (data == Data::Real) {
      QvmFunc262(in.data(), n, n, plan, 0, spectrum);
    } else {
      QvmFunc263(reinterpret_cast<const QvmComplex*>(in.data()), n, n, plan, 0, spectrum);
    }
  }

  std::string Name(const char* detail = "") const {
    return (data == Data::Real ? "real FFT of " : "complex FFT of ") + std::to_string(n) + detail;
  }

  // A peer may give only the first bins.
  double DifferenceFrom(const double* theirs, int bins) const {
    // A bin is two doubles: for 1024 real samples, 1024 / 2 + 1 = 513 bins compare the first 1026
    // values.
    return RelativeDifference({out.begin(), out.begin() + 2 * bins}, {theirs, theirs + 2 * bins});
  }

  // `data` and `n` must stay ahead of `in` and `out`, whose initializers read them, and in this
  // order for Transform{data, n}.
  Data data;
  int n;
  std::vector<double> in = RandomValues(data == Data::Real ? n : 2 * n);
  std::vector<double> out = std::vector<double>(2 * n);
};

constexpr double kTolerance = 1e-12;

// Both sides hold their plans, FFTW's a measured one, or both plan in every call.
void AgainstFftw(Data data, int n, double bar, bool plansHeld = true) {
  Transform ours{data, n};
  // Room for n complex values also covers the real case, which needs n doubles in and n / 2 + 1
  // bins out.
  const auto in = Own(fftw_alloc_complex(n), fftw_free),
             out = Own(fftw_alloc_complex(n), fftw_free);
  const auto makePlan = [&](unsigned effort) {
    // fftw_complex is an array of two doubles, so *in decays to the double pointer that the real
    // transform takes.
    return Own(data == Data::Real ? fftw_plan_dft_r2c_1d(n, *in, out.get(), effort)
                                  : fftw_plan_dft_1d(n, in.get(), out.get(), FFTW_FORWARD, effort),
               fftw_destroy_plan);
  };
  // Measured plans leave wisdom behind. Without this, the contest at 1024 with no plan held could
  // profit from the measured one before it.
  fftw_forget_wisdom();
  auto theirPlan = makePlan(plansHeld ? FFTW_MEASURE : FFTW_ESTIMATE);
  if (!plansHeld) theirPlan.reset();  // or it would lend its tables to the others
  const auto ourPlan = Own(plansHeld ? QvmFunc260(n) : nullptr, QvmFunc261);
  // Filled only after planning, because FFTW_MEASURE overwrites the arrays it plans for.
  std::copy(ours.in.begin(), ours.in.end(), *in);

  Run({.name = ours.Name(plansHeld ? "" : ", no plan held"),
       .peer = plansHeld ? "FFTW" : "FFTW, estimate",
       .bar = bar,
       .ours = [&] { ours(ourPlan.get()); },
       .theirs = [&] { fftw_execute(plansHeld ? theirPlan.get() : makePlan(FFTW_ESTIMATE).get()); },
       .difference = [&] { return ours.DifferenceFrom(*out, data == Data::Real ? n / 2 + 1 : n); },
       .tolerance = kTolerance});
}

// GSL works in place, so its side includes a copy of the input.
void ComplexAgainstGsl(int n, double bar) {
  Transform ours{Data::Complex, n};
  const auto plan = Own(QvmFunc260(n), QvmFunc261);
  const auto table = Own(gsl_fft_complex_wavetable_alloc(n), gsl_fft_complex_wavetable_free);
  const auto work = Own(gsl_fft_complex_workspace_alloc(n), gsl_fft_complex_workspace_free);
  std::vector<double> theirs;

  Run({.name = ours.Name(),
       .peer = "GSL",
       .bar = bar,
       .ours = [&] { ours(plan.get()); },
       .theirs =
           [&] {
             // The first assignment sizes `theirs`; later ones reuse its storage and restore the
             // input that the transform overwrote.
             gsl_fft_complex_forward((theirs = ours.in).data(), 1, n, table.get(), work.get());
           },
       .difference = [&] { return ours.DifferenceFrom(theirs.data(), n); },
       .tolerance = kTolerance});
}

void RealAgainstGsl(int n, double bar) {
  Transform ours{Data::Real, n};
  const auto plan = Own(QvmFunc260(n), QvmFunc261);
  const auto table = Own(gsl_fft_real_wavetable_alloc(n), gsl_fft_real_wavetable_free);
  const auto work = Own(gsl_fft_real_workspace_alloc(n), gsl_fft_real_workspace_free);
  std::vector<double> theirs, unpacked(2 * n);

  Run({.name = ours.Name(),
       .peer = "GSL",
       .bar = bar,
       .ours = [&] { ours(plan.get()); },
       .theirs =
           [&] {
             gsl_fft_real_transform((theirs = ours.in).data(), 1, n, table.get(), work.get());
           },
       .difference =
           [&] {
             // GSL packs a real spectrum into n doubles. Unpacking, which is not timed, restores
             // the conjugate upper half, so all n bins of ours are checked and not just the first
             // n / 2 + 1.
             gsl_fft_halfcomplex_unpack(theirs.data(), unpacked.data(), 1, n);
             return ours.DifferenceFrom(unpacked.data(), n);
           },
       .tolerance = kTolerance});
}

const Group group("fft", [] {
  for (const Data data : {Data::Complex, Data::Real}) {
    for (const int n : {1024, 4096}) AgainstFftw(data, n, 2.0);
    // Sizes that are not powers of two: 1000 = 2^3 * 5^3, 1009 is prime and 1147 = 31 * 37.
    for (const int n : {1000, 1009, 1147}) AgainstFftw(data, n, 2.5);
    for (const int n : {1024, 65536}) AgainstFftw(data, n, 1.0, /*plansHeld=*/false);
  }
  ComplexAgainstGsl(65536, 1.0);
  AgainstFftw(Data::Real, 65536, 2.5);
  ComplexAgainstGsl(1 << 20, 1.7);
  RealAgainstGsl(1 << 20, 0.7);
});

}  // namespace
}  // namespace quolsar::bench
