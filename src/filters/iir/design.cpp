// The checks of an IIR design, and the designer of each family and type.
#include "filters/iir/design.h"

#include <type_traits>

#include "filters/iir/bessel_prototype.h"
#include "filters/iir/prototypes.h"
#include "filters/iir/section_formats.h"

namespace quolsar {
namespace {

using enum FilterType;

// The band designers write the sections of one family and type, in the natural format.
template <class Prototype, FilterType kType>
StatusCode DesignBand(const IirRequest& request, int32_t order, double* feedback,
                      double* feedforward) {
  // Building the prototype once keeps the work shared by the sections, such as the elliptic
  // integrals or the Chebyshev axes, out of the loop. PolePair then only reads it.
  const Prototype prototype(request, kType, order);
  const BandTransform transform(kType, request);
  // An odd order puts its real pole in section 0 and moves the pole pairs up by one: for order 5,
  // section 0 is the real pole, and sections 1 and 2 are PolePair(0) and PolePair(1).
  for (int32_t s = 0; s < SectionCount(order); ++s) {
    transform.Store(PrototypeSection(prototype, order, s), s, feedback, feedforward);
  }
  // Nothing here can fail, so the request must have passed CheckDesign before this runs.
  return status::Success;
}

// The Bessel poles come from a computation that can fail and needs memory, so they are found
// beforehand and handed in with their scale, instead of being worked out by a prototype class.
template <FilterType kType>
StatusCode DesignBesselBand(const IirRequest& request, int32_t order, double* feedback,
                            double* feedforward, Complex* poles, double scale) {
  return StoreBesselSections(BandTransform(kType, request), order, poles, scale, feedback,
                             feedforward);
}

// Each name is a reference to one instance of the template. The four of a family share a
// signature, which lets RunBandDesigner deduce its Designer from a braced list of them.
constexpr auto& DesignButterworthLowpass = DesignBand<ButterworthPrototype, Lowpass>;
constexpr auto& DesignButterworthHighpass = DesignBand<ButterworthPrototype, Highpass>;
constexpr auto& DesignButterworthBandpass = DesignBand<ButterworthPrototype, Bandpass>;
constexpr auto& DesignButterworthBandstop = DesignBand<ButterworthPrototype, Bandstop>;

constexpr auto& DesignChebyshevLowpass = DesignBand<ChebyshevPrototype, Lowpass>;
constexpr auto& DesignChebyshevHighpass = DesignBand<ChebyshevPrototype, Highpass>;
constexpr auto& DesignChebyshevBandpass = DesignBand<ChebyshevPrototype, Bandpass>;
constexpr auto& DesignChebyshevBandstop = DesignBand<ChebyshevPrototype, Bandstop>;

constexpr auto& DesignInverseChebyshevLowpass = DesignBand<InverseChebyshevPrototype, Lowpass>;
constexpr auto& DesignInverseChebyshevHighpass = DesignBand<InverseChebyshevPrototype, Highpass>;
constexpr auto& DesignInverseChebyshevBandpass = DesignBand<InverseChebyshevPrototype, Bandpass>;
constexpr auto& DesignInverseChebyshevBandstop = DesignBand<InverseChebyshevPrototype, Bandstop>;

constexpr auto& DesignEllipticLowpass = DesignBand<EllipticPrototype, Lowpass>;
constexpr auto& DesignEllipticHighpass = DesignBand<EllipticPrototype, Highpass>;
constexpr auto& DesignEllipticBandpass = DesignBand<EllipticPrototype, Bandpass>;
constexpr auto& DesignEllipticBandstop = DesignBand<EllipticPrototype, Bandstop>;

constexpr auto& DesignUnitCircleLowpass = DesignBand<UnitCirclePrototype, Lowpass>;
constexpr auto& DesignUnitCircleHighpass = DesignBand<UnitCirclePrototype, Highpass>;
constexpr auto& DesignUnitCircleBandpass = DesignBand<UnitCirclePrototype, Bandpass>;
constexpr auto& DesignUnitCircleBandstop = DesignBand<UnitCirclePrototype, Bandstop>;

// These take the poles and the scale as well, so their signature differs from that of the other
// families, and the caller must pass both as extras.
constexpr auto& DesignBesselLowpass = DesignBesselBand<Lowpass>;
constexpr auto& DesignBesselHighpass = DesignBesselBand<Highpass>;
constexpr auto& DesignBesselBandpass = DesignBesselBand<Bandpass>;
constexpr auto& DesignBesselBandstop = DesignBesselBand<Bandstop>;

// A lowpass or highpass has no upper edge. It is given one halfway from its cut-off to fs/2, so
// that the tests of a band serve it too.
double UpperEdge(const IirRequest& request, const IirCascade& cascade) {
  // With fs = 48000 and a cut-off of 1000, the edge is (24000 + 1000) / 2 = 12500. A cut-off of
  // 24000 gives 24000, which is not above the cut-off, so CheckOrderAndEdges refuses a lowpass or
  // highpass at fs/2 or beyond.
  return IsBandType(TypeOf(cascade)) ? request.fHigh : (request.fs * 0.5 + request.fLow) * 0.5;
}

StatusCode CheckOrderAndEdges(const IirRequest& request, const IirCascade& cascade) {
  if (cascade.order < 1) return status::OrderNotPositive;
  const double fHigh = UpperEdge(request, cascade);
  // The edges of a band must differ: equal ones are refused like reversed ones.
  if (request.fLow <= 0 || fHigh <= 0 || request.fLow >= fHigh || request.fs <= 0) {
    return status::BandEdgesOutOfRange;
  }
  return status::Success;
}

StatusCode CheckNyquist(const IirRequest& request, const IirCascade& cascade) {
  const double nyquist = request.fs * 0.5;
  // An upper edge of exactly fs/2 passes. After CheckOrderAndEdges, only a bandpass or bandstop
  // can fail here, since the halfway edge of the other types already lies below fs/2.
  if (UpperEdge(request, cascade) > nyquist || request.fLow > nyquist) {
    return status::CutoffOutOfRange;
  }
  return status::Success;
}

StatusCode CheckLayout(const WorkingCascade& cascade) {
  const bool isFourthOrder = cascade.sectionFormat == SectionFormat::FourthOrder;
  // RunBandDesigner relies on this test twice: it indexes its table with the filter type, and it
  // takes a format that is not the natural one to be the other of these two.
  if (!IsValid(TypeOf(cascade)) ||
      (!isFourthOrder && cascade.sectionFormat != SectionFormat::SecondOrder)) {
    return status::InvalidSelection;
  }
  // Both formats are measured in second-order sections. A bandpass of order 5 has 3 fourth-order
  // sections, hence 6 quadratics; a lowpass of order 5 has 3, which fill 2 fourth-order sections,
  // the odd one being rounded up.
  const int64_t quadratics = SectionCount(cascade.order) * (SectionOrder(TypeOf(cascade)) / 2);
  const int64_t sections = isFourthOrder ? (quadratics + 1) / 2 : quadratics;
  const int32_t m = isFourthOrder ? 4 : 2;
  // That bandpass needs 12 feedback and 18 feedforward numbers as second-order sections, or 12 and
  // 15 as fourth-order ones. Larger arrays are accepted.
  if (cascade.feedbackCount < sections * m || cascade.feedforwardCount < sections * (m + 1)) {
    return status::InvalidIirRecord;
  }
  return status::Success;
}

template <class Prototype>
StatusCode CheckDesign(const IirRequest& request, const WorkingCascade& cascade) {
  // This family alone tests its level before it compares the edges with fs/2.
  constexpr bool kLevelsFirst = std::is_same_v<Prototype, InverseChebyshevPrototype>;
  // The sequence of the tests decides which error is reported when several things are wrong, so
  // moving one changes what callers see.
  RETURN_IF_ERROR(CheckOrderAndEdges(request, cascade));
  if (kLevelsFirst) RETURN_IF_ERROR(Prototype::CheckLevels(request));
  RETURN_IF_ERROR(CheckNyquist(request, cascade));
  if (!kLevelsFirst) RETURN_IF_ERROR(Prototype::CheckLevels(request));
  // The layout comes last: a fault in the request is reported before one in the record.
  return CheckLayout(cascade);
}

// Runs the designer of the cascade's type, and brings its sections into the format asked for.
template <class Designer, class... Extras>
StatusCode RunBandDesigner(Designer* const (&designers)[4], const IirRequest& request,
                           const WorkingCascade& cascade, Extras... extras) {
  // The filter type is the index, so each caller must list its designers as lowpass, highpass,
  // bandpass, bandstop, and must have run CheckLayout first.
  Designer* const design = designers[cascade.filterType];
  const FilterType type = TypeOf(cascade);
  // In the natural format the designer writes straight into the cascade, and no memory is taken.
  if (cascade.sectionFormat == NaturalFormat(type)) {
    return design(request, cascade.order, cascade.feedback, cascade.feedforward, extras...);
  }

  const int64_t sections = SectionCount(cascade.order);
  const int64_t feedbackCount = sections * SectionOrder(type);
  // One block holds both arrays, feedback first. For a bandpass of order 5 that is 12 + 15 = 27
  // numbers, with the feedforward starting at 12.
  WorkArray<double> natural(2 * feedbackCount + sections);
  if (!natural) return status::OutOfMemory;
  double* const feedforward = natural.data() + feedbackCount;
  // The design goes to the work array, so an error up to this point leaves the cascade's
  // coefficients as they were.
  RETURN_IF_ERROR(design(request, cascade.order, natural.data(), feedforward, extras...));

  // Bands are designed in fourth-order sections and can only need splitting; a lowpass or highpass
  // is designed in second-order ones and can only need pairing.
  const auto convert = IsBandType(type) ? SplitFourthOrderSections : PairSecondOrderSections;
  return convert(natural.data(), feedbackCount, feedforward, feedbackCount + sections, sections,
                 cascade.feedback, cascade.feedbackCount, cascade.feedforward,
                 cascade.feedforwardCount);
}

}  // namespace

StatusCode DesignButterworthCascade(const IirRequest& request, const WorkingCascade& cascade) {
  // The prototype is named here to choose the level tests. Butterworth has none, so the ripple and
  // attenuation of the request are not looked at.
  RETURN_IF_ERROR(CheckDesign<ButterworthPrototype>(request, cascade));
  return RunBandDesigner({DesignButterworthLowpass, DesignButterworthHighpass,
                          DesignButterworthBandpass, DesignButterworthBandstop},
                         request, cascade);
}

StatusCode DesignChebyshevCascade(const IirRequest& request, const WorkingCascade& cascade) {
  RETURN_IF_ERROR(CheckDesign<ChebyshevPrototype>(request, cascade));
  return RunBandDesigner({DesignChebyshevLowpass, DesignChebyshevHighpass, DesignChebyshevBandpass,
                          DesignChebyshevBandstop},
                         request, cascade);
}

StatusCode DesignInverseChebyshevCascade(const IirRequest& request, const WorkingCascade& cascade) {
  RETURN_IF_ERROR(CheckDesign<InverseChebyshevPrototype>(request, cascade));
  return RunBandDesigner({DesignInverseChebyshevLowpass, DesignInverseChebyshevHighpass,
                          DesignInverseChebyshevBandpass, DesignInverseChebyshevBandstop},
                         request, cascade);
}

StatusCode DesignEllipticCascade(const IirRequest& request, const WorkingCascade& cascade) {
  // Besides testing each level, this demands a ripple below the attenuation.
  RETURN_IF_ERROR(CheckDesign<EllipticPrototype>(request, cascade));
  return RunBandDesigner({DesignEllipticLowpass, DesignEllipticHighpass, DesignEllipticBandpass,
                          DesignEllipticBandstop},
                         request, cascade);
}

StatusCode DesignBesselCascade(const IirRequest& request, const WorkingCascade& cascade) {
  // The tests of CheckDesign, without the levels: there is no Bessel prototype class to supply
  // CheckLevels.
  RETURN_IF_ERROR(CheckOrderAndEdges(request, cascade));
  RETURN_IF_ERROR(CheckNyquist(request, cascade));
  RETURN_IF_ERROR(CheckLayout(cascade));

  WorkArray<Complex> poles(cascade.order);
  if (!poles) return status::OutOfMemory;
  double scale = 0;
  // The poles depend on the order alone; the band edges enter later, through the BandTransform.
  // The array must live until RunBandDesigner returns, as the designer reads it through a bare
  // pointer.
  RETURN_IF_ERROR(ComputeBesselPoles(cascade.order, poles.data(), &scale));
  return RunBandDesigner(
      {DesignBesselLowpass, DesignBesselHighpass, DesignBesselBandpass, DesignBesselBandstop},
      request, cascade, poles.data(), scale);
}

StatusCode DesignUnitCircleCascade(const IirRequest& request, const WorkingCascade& cascade) {
  // The format is replaced before the checks, so the array sizes are tested against the natural
  // format, and RunBandDesigner never takes its converting path.
  const WorkingCascade natural = InNaturalFormat(cascade);
  RETURN_IF_ERROR(CheckDesign<UnitCirclePrototype>(request, natural));
  return RunBandDesigner({DesignUnitCircleLowpass, DesignUnitCircleHighpass,
                          DesignUnitCircleBandpass, DesignUnitCircleBandstop},
                         request, natural);
}

StatusCode DesignIntoRecord(CascadeDesign design, const IirRequest& request,
                            const IirCascade* cascade) {
  return cascade ? design(request, InNaturalFormat(*cascade)) : status::InvalidIirRecord;
}

StatusCode DesignDirectForm(CascadeDesign design, FilterType type, int32_t order,
                            const IirRequest& request, double* denominator,
                            int32_t denominatorLength, double* numerator, int32_t numeratorLength) {
  // Order and type are tested before the record is created, so that a null record can be reported
  // as a lack of memory.
  if (order < 1) return status::OrderNotPositive;
  if (!IsValid(type)) return status::InvalidSelection;

  const ScopedRecord<WorkingCascade> cascade(CreateIirCascadeForDesign(type, order));
  if (!cascade) return status::OutOfMemory;
  // The output arrays are not touched until the design has succeeded.
  RETURN_IF_ERROR(design(request, *cascade));
  return ConvertCascadeToDirectForm(cascade.get(), denominator, denominatorLength, numerator,
                                    numeratorLength);
}

}  // namespace quolsar
