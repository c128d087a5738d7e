// The linker sends the library's calls of platform::HasAvx2 here (--wrap, by its mangled name).
#include "support/scalar_path.h"

namespace quolsar {
namespace {

thread_local bool scalarOnly = false;

}  // namespace

ScopedScalarPath::ScopedScalarPath() { scalarOnly = true; }
ScopedScalarPath::~ScopedScalarPath() { scalarOnly = false; }

extern "C" bool __real__ZN7quolsar8platform7HasAvx2Ev();
extern "C" bool __wrap__ZN7quolsar8platform7HasAvx2Ev() {
  return !scalarOnly && __real__ZN7quolsar8platform7HasAvx2Ev();
}

}  // namespace quolsar
