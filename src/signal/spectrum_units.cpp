// The values and the label of a spectrum in other units.
#include "signal/spectrum_units.h"

#include <quolsar/signals.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>

#include "foundation/numeric_guards.h"
#include "foundation/work_memory.h"

namespace quolsar {
namespace {

// (0.78 V)², about one milliwatt into 600 ohms.
constexpr double kDbmReference = 0.6084;

// By display code.
constexpr std::string_view kSuffixes[] = {"rms",      "pk",      "rms^2",    "pk^2",
                                          "rms/rtHz", "pk/rtHz", "rms^2/Hz", "pk^2/Hz"};

bool IsValid(SpectrumFormat format) {
  return format.kind >= QvmSpectrumPower && format.kind <= QvmSpectrumOther &&
         format.scale >= QvmScaleLinear && format.scale <= QvmScaleDbm && format.display >= 0 &&
         format.display < std::ssize(kSuffixes);
}

double ConvertBin(double value, bool isDc, SpectrumFormat format, double perHertz) {
  if (format.kind == QvmSpectrumOther) {
    return format.scale == QvmScaleLinear ? value : 20 * std::log10(std::abs(value));
  }
  double power = format.kind == QvmSpectrumAmplitude ? Square(value) : value;
  if (format.display & QvmDisplayDensity) power *= perHertz;
  if (format.scale == QvmScaleDbm) return 10 * std::log10(std::abs(power) / kDbmReference);
  if ((format.display & QvmDisplayPeak) && !isDc) power *= 2;
  if (format.scale == QvmScaleDb) return 10 * std::log10(std::abs(power));
  return format.display & QvmDisplayPower ? power : std::sqrt(std::abs(power));
}

// Keeps the first `kept` characters of the text, between a prefix and a suffix.
void Surround(char* text, size_t kept, std::string_view prefix, std::string_view suffix) {
  std::memmove(text + prefix.size(), text, kept);
  std::memcpy(text, prefix.data(), prefix.size());
  char* const tail = text + prefix.size() + kept;
  std::memcpy(tail, suffix.data(), suffix.size());
  tail[suffix.size()] = '\0';
}

void ConvertLabel(SpectrumFormat format, char* unit) {
  const std::string_view prefix = format.scale == QvmScaleLinear ? "" : "dB";
  if (format.kind == QvmSpectrumOther) {
    Surround(unit, 0, prefix, "");
  } else if (format.scale == QvmScaleDbm) {
    Surround(unit, 0, "dBm", "");
  } else {
    const bool dropsSquare = format.scale == QvmScaleDb && !(format.display & QvmDisplayDensity);
    const int32_t display = dropsSquare ? format.display & ~QvmDisplayPower : format.display;
    Surround(unit, std::strlen(unit), prefix, kSuffixes[display]);
  }
}

}  // namespace

StatusCode ConvertSpectrumUnits(const double* spectrum, int32_t n, SpectrumFormat format, double df,
                                double enbw, double* out, char* unit) {
  RETURN_IF_ERROR(CheckArraySize<double>(n));
  if (!IsValid(format)) return status::InvalidSelection;

  const double perHertz = 1 / (df * enbw);
  for (int32_t k = 0; k < n; ++k) out[k] = ConvertBin(spectrum[k], k == 0, format, perHertz);
  if (unit) ConvertLabel(format, unit);
  return status::Success;
}

}  // namespace quolsar
