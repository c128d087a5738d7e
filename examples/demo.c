/* A small host program: summarises a series of voltage readings. */
#include <quolsar/quolsar.h>
#include <stdio.h>
#include <stdlib.h>

static void Check(QvmStatus status) {
  if (status == QvmSuccess) return;
  fprintf(stderr, "status %d: %s\n", (int)status, QvmFunc240(status));
  exit(EXIT_FAILURE);
}

int main(void) {
  const double volts[] = {4.98, 5.02, 5.01, 4.97, 5.00, 5.03, 4.99, 5.01};
  const int32_t n = sizeof volts / sizeof volts[0];
  double mean, deviation, rms;

  Check(QvmFunc166(volts, n, &mean, &deviation));
  Check(QvmFunc150(volts, n, &rms));
  printf("mean %.4f V, standard deviation %.4f V, RMS %.4f V\n", mean, deviation, rms);
  return EXIT_SUCCESS;
}
