// The dense frequency grid on which an equiripple design is a weighted cosine approximation.
#pragma once

#include <quolsar/filters.h>

#include "foundation/work_memory.h"

namespace quolsar {

// Any other value is a valid request too, for antisymmetric taps with no rule for the edges.
enum class EquirippleType : int32_t {
  Multiband = QvmEquirippleMultiband,
  Differentiator = QvmEquirippleDifferentiator,
  Hilbert = QvmEquirippleHilbert,
};

inline constexpr int32_t kMaxCosineCount = 2045;
inline constexpr int32_t kMaxEquirippleTaps = 2 * kMaxCosineCount;

struct EquirippleRequest {
  int32_t bandCount;
  const double* desired;
  const double* weights;
  double fs;
  const double* edges;  // two for each band
  EquirippleType type;
  int32_t tapCount;

  bool IsSymmetric() const { return type == EquirippleType::Multiband; }
  bool IsOdd() const { return tapCount % 2 == 1; }
  // The number of free coefficients: the response is a fixed factor times a sum of so many cosines.
  int32_t CosineCount() const { return tapCount / 2 + (IsSymmetric() && IsOdd() ? 1 : 0); }
};

// The fixed factor has been divided out of `desired` and multiplied into `weight`.
struct RemezGrid {
  int32_t count = 0;
  WorkArray<double> abscissa;  // cos(2πf), decreasing
  WorkArray<double> desired;
  WorkArray<double> weight;
};

// The coarse grid has one spacing throughout, so a narrow band may get no more than its two edges.
// The fine one differs only in giving such a band closer points.
enum class GridKind { Coarse, Fine };

// For a checked request. Fails if the grid has too few points for a set of extremals.
StatusCode BuildRemezGrid(const EquirippleRequest& request, GridKind kind, RemezGrid* grid);

}  // namespace quolsar
