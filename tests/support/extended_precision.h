// Gives long double its full 64 bits while a reference value is formed. Windows starts the x87 unit
// at 53, and the library is tested that way, as its hosts run it.
#pragma once

#include <cfloat>

namespace quolsar {

struct [[maybe_unused]] ScopedExtendedPrecision {
#ifdef _WIN32
  ScopedExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
  ~ScopedExtendedPrecision() { _controlfp(_PC_53, _MCW_PC); }
#else
  ScopedExtendedPrecision() {}
#endif
};

}  // namespace quolsar
