// What the LAPACK and CBLAS inside the DLL need of a Fortran runtime. The compiler's own would
// bring file I/O, environment variables and a way to end the host's process.
#include <algorithm>
#include <cstddef>

extern "C" {

// The handlers of bad arguments. The routine that found one still reports it through `info`.
void xerbla_(const char* /*routine*/, const int* /*argument*/, size_t /*routineLength*/) {}
void cblas_xerbla(int /*argument*/, const char* /*routine*/, const char* /*format*/, ...) {}

// Fortran's `result = first // second`: cut, or padded with blanks, to the length of the result.
void _gfortran_concat_string(size_t length, char* result, size_t firstLength, const char* first,
                             size_t secondLength, const char* second) {
  char* const end = result + length;
  char* next = std::copy_n(first, std::min(firstLength, length), result);
  next = std::copy_n(second, std::min<size_t>(secondLength, end - next), next);
  std::fill(next, end, ' ');
}

}  // extern "C"
