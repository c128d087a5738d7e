/* The README's example: measures a tone in noise. */
#include <quolsar/quolsar.h>
#include <stdio.h>

int main(void) {
  enum { N = 4096 };
  static double x[N], noise[N];
  double fs = 8000, start = 0, hertz, volts, phase;

  QvmFunc159(N, 1.5, 440 / fs, &start, x); /* a sine of 1.5 V at 440 Hz */
  QvmFunc84(N, 0.1, 1, noise);             /* Gaussian noise of 0.1 V, seed 1 */
  QvmFunc3(x, noise, N, x);                /* their sum */

  QvmStatus status = QvmFunc377(x, N, 1 / fs, NULL, &hertz, &volts, &phase);
  if (status != QvmSuccess) {
    puts(QvmFunc240(status));
    return 1;
  }
  printf("%.2f Hz, %.3f V\n", hertz, volts);
  return 0;
}
