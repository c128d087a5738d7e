// What the stateful exports carry from call to call, one record for each thread.
#pragma once

#include <cstdint>

#include "foundation/complex.h"

namespace quolsar {

struct WichmannHillState {
  int32_t x = 1234;
  int32_t y = 2345;
  int32_t z = 3456;
};

// Terms of the binomial draw that depend only on its parameters; -1 marks "none yet".
struct BinomialCache {
  double lastP;
  double q;
  double lnP;
  double lnQ;
  double trials;
  double lgammaTrials;
  int32_t lastTrials;
};

// A stream of samples being decimated: Sum is double or Complex.
template <class Sum>
struct BasicDecimationState {
  int32_t pendingCount = 0;
  int32_t factor = 0;
  Sum partialSum = {};
  int32_t nextIndex = 0;
  bool needsInit = true;
};
using DecimationState = BasicDecimationState<double>;
using ComplexDecimationState = BasicDecimationState<Complex>;

struct TriggerState {
  int32_t armed = 0;
  bool needsInit = true;
  int32_t channelCount = 0;
  int32_t* channelArmed = nullptr;  // one work block, freed with the record
  bool channelNeedsInit = true;
};

struct StreamingRunState {
  int64_t samplesConsumed = 0;
  int64_t pendingRunStart = -1;
  bool runReported = false;
};

struct PeakDetectorState;

struct ThreadState {
  WichmannHillState gaussianNoise;
  bool gaussianSpareValid = false;
  bool gaussianNoiseNeedsInit = true;
  double gaussianSpare = 0;
  WichmannHillState uniformDeviates;
  bool uniformDeviatesNeedsInit = true;
  WichmannHillState uniformNoise;
  bool uniformNoiseNeedsInit = true;
  WichmannHillState periodicNoise;
  bool periodicNoiseNeedsInit = true;
  WichmannHillState gammaNoise;
  bool gammaNoiseNeedsInit = true;
  WichmannHillState poissonNoise;
  bool poissonNoiseNeedsInit = true;
  WichmannHillState binomialNoise;
  bool binomialNoiseNeedsInit = true;
  BinomialCache binomialCache = {};
  WichmannHillState bernoulliNoise;
  bool bernoulliNoiseNeedsInit = true;

  int32_t haltonBase = 0;
  int64_t haltonIndex = 0;
  bool haltonNeedsInit = true;
  double sawtoothStep = 0;
  double sawtoothPhase = 0;
  bool sawtoothNeedsInit = true;

  WichmannHillState permuteReal;
  bool permuteRealNeedsInit = true;
  WichmannHillState permuteComplex;
  bool permuteComplexNeedsInit = true;
  WichmannHillState permuteInteger;
  bool permuteIntegerNeedsInit = true;

  DecimationState decimation;
  ComplexDecimationState complexDecimation;
  TriggerState trigger;
  // One work block each. If a stream is still open, they are freed with the record.
  PeakDetectorState* peakDetector = nullptr;
  double* peakHistory = nullptr;
  StreamingRunState streamingRun;
};

// The calling thread's record, made on first use; null if it cannot be made. It needs no lock, and
// lives until the thread ends or the library is unloaded.
ThreadState* GetThreadState();

ThreadState* InitThreadState(ThreadState* record);
void ResetBinomialCache(BinomialCache* cache, double lastP = -1, double q = 0, double lnP = 0,
                        double lnQ = 0, double trials = 0, double lgammaTrials = 0,
                        int32_t lastTrials = -1);

// Frees the calling thread's record, if it has one. Runs when a thread ends.
void ReleaseThreadState();

// Load and unload. No other thread may be inside the library.
void InitThreadStateRegistry();
void ExitThreadStateRegistry();

}  // namespace quolsar
