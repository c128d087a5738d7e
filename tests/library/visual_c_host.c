/* A host built for Visual C++'s binary interface and linked through quolsar.lib, with nothing of
 * MinGW. There is no Visual C++ runtime to link here, so it needs none: it declares the few kernel
 * functions that it calls, and takes free() from the DLL's own C runtime, as such a host must.
 * Its exit code is the number of checks that failed. */
#include <quolsar/quolsar.h>

#include <stddef.h>

#define IMPORT __declspec(dllimport)
typedef void* Handle;
typedef void (*Procedure)(void);
IMPORT Handle __stdcall GetStdHandle(uint32_t device);
IMPORT int32_t __stdcall WriteFile(Handle file, const void* bytes, uint32_t size, uint32_t* written,
                                   void* overlapped);
IMPORT Handle __stdcall GetModuleHandleA(const char* name);
IMPORT Procedure __stdcall GetProcAddress(Handle module, const char* name);
IMPORT __declspec(noreturn) void __stdcall ExitProcess(uint32_t code);

static const uint32_t kStandardOutput = (uint32_t)-11; /* the console's standard output */

/* The compiler refers to it from any code with floating point; the C runtime would define it. */
int _fltused;

static const char* const kExportNames[] = {
#define EXPORT(name) #name,
#include "export_list.inc"
#undef EXPORT
};
enum { kExportCount = sizeof kExportNames / sizeof *kExportNames };

static uint32_t failures;

static void Say(const char* text) {
  uint32_t size = 0, written;
  while (text[size]) ++size;
  WriteFile(GetStdHandle(kStandardOutput), text, size, &written, NULL);
}

static void Check(int passed, const char* what) {
  failures += !passed;
  Say(passed ? "passed: " : "FAILED: ");
  Say(what);
  Say("\n");
}

static int Equal(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

static int Near(double value, double expected, double tolerance) {
  const double error = value - expected;
  return error <= tolerance && -error <= tolerance;
}

/* Every export is an import of this program, under the stdcall name that this compiler gives its
 * declaration: the loader binds them all, and each to the export of its own name. */
static void CheckEveryExportBinds(void) {
  static Procedure imported[kExportCount];
  int count = 0, bound = 0;
#define EXPORT(name) imported[count++] = (Procedure)&name;
#include "export_list.inc"
#undef EXPORT
  const Handle dll = GetModuleHandleA("quolsar.dll");
  for (int i = 0; i < kExportCount; ++i) {
    bound += dll && GetProcAddress(dll, kExportNames[i]) == imported[i];
  }
  Check(count == 491 && bound == count, "each of the 491 imports is the export of its name");
}

static void CheckCalls(void) {
  Check(Equal(QvmFunc240(QvmSamplesNotPositive), "The number of samples must be > 0."),
        "a text comes back as a pointer");
  Check(QvmFunc308(10) == 3628800, "a double comes back on the x87 stack");

  /* A tone on a bin comes back to within rounding, where an argument out of place gives nonsense.
   */
  enum { n = 4096 };
  static double x[n];
  const double fs = n;
  double start = 0, hertz, volts, degrees;
  const QvmStatus made = QvmFunc159(n, 1.5, 440 / fs, &start, x);
  const QvmStatus found = QvmFunc377(x, n, 1 / fs, NULL, &hertz, &volts, &degrees);
  Check(made == QvmSuccess && found == QvmSuccess && Near(hertz, 440, 1e-9) &&
            Near(volts, 1.5, 1e-9) && Near(degrees, 0, 1e-6),
        "doubles and pointers go on the stack, and the callee takes them off");
}

/* The arrays of the peak detector come from msvcrt.dll's heap, and only its free() may take them
 * back. A host on another runtime reaches it through the module that the DLL has loaded. */
static void CheckPeakArraysGoBackToMsvcrt(void) {
  typedef size_t(__cdecl * SizeOf)(void* block);
  typedef void(__cdecl * Free)(void* block);
  const Handle msvcrt = GetModuleHandleA("msvcrt.dll");
  const SizeOf sizeOf = msvcrt ? (SizeOf)GetProcAddress(msvcrt, "_msize") : NULL;
  const Free release = msvcrt ? (Free)GetProcAddress(msvcrt, "free") : NULL;
  if (!sizeOf || !release) {
    Check(0, "msvcrt.dll is loaded with the DLL, and has _msize and free");
    return;
  }

  static const double signal[] = {0, 1, 3, 1, 0};
  int32_t count;
  double *locations, *amplitudes, *curvatures;
  const QvmStatus status = QvmFunc194(signal, 5, 0.5, 3, QvmFindPeaks, 1, 1, &count, &locations,
                                      &amplitudes, &curvatures);
  Check(status == QvmSuccess && count == 1 && locations[0] == 2 && amplitudes[0] == 3 &&
            curvatures[0] == -4,
        "the peak of 0, 1, 3, 1, 0 is 3 at 2");
  double* const arrays[] = {locations, amplitudes, curvatures};
  int owned = 0;
  for (int i = 0; i < 3; ++i) {
    owned += arrays[i] && sizeOf(arrays[i]) == count * sizeof(double);
    release(arrays[i]);
  }
  Check(owned == 3, "its three arrays are blocks of msvcrt.dll's heap, given back to its free");
}

void Start(void) {
  CheckEveryExportBinds();
  CheckCalls();
  CheckPeakArraysGoBackToMsvcrt();
  ExitProcess(failures);
}
