// The status codes that routines return, their texts, and the rule for combining two of them.
#pragma once

#include <quolsar/status.h>

// Leaves the calling routine with the status of `call` if that is an error; warnings are dropped.
#define RETURN_IF_ERROR(call)                                                         \
  do {                                                                                \
    if (const ::quolsar::StatusCode failure_ = (call); failure_ < 0) return failure_; \
  } while (false)

namespace quolsar {

using StatusCode = QvmStatus;

namespace status {
// Neither negative nor positive codes count as success: RETURN_IF_ERROR and MergeStatus tell
// errors from warnings by sign alone, so a code's sign in the public header decides how it travels
// through the library.
inline constexpr StatusCode Success = QvmSuccess;
// A warning does not stop a routine that uses RETURN_IF_ERROR, and the macro does not keep it
// either. A routine that wants to report a callee's warning has to store the status itself and can
// combine it with later ones through MergeStatus.
inline constexpr StatusCode WarningRankDeficient = QvmWarningRankDeficient;
inline constexpr StatusCode WarningSingularMatrix = QvmWarningSingularMatrix;
inline constexpr StatusCode WarningSizeMismatch = QvmWarningSizeMismatch;
inline constexpr StatusCode WarningNotReordered = QvmWarningNotReordered;
inline constexpr StatusCode WarningStateLevels = QvmWarningStateLevels;
inline constexpr StatusCode WarningOrderTooHigh = QvmWarningOrderTooHigh;
// Also stands for sizes refused before the heap is asked. CheckMatrixSize accepts a side of 46340,
// whose square is 2147395600, on a 64-bit build, but gives this code for 46341, whose square
// 2147488281 no longer fits a 32-bit count.
inline constexpr StatusCode OutOfMemory = QvmOutOfMemory;
inline constexpr StatusCode SequenceSizesDiffer = QvmSequenceSizesDiffer;
// Shared by several kinds of count: CheckArraySize gives it for an array length or a number of
// histogram bins below 1, and CheckMatrixSize for a side below 1. The code alone does not tell
// which argument was at fault.
inline constexpr StatusCode SamplesNotPositive = QvmSamplesNotPositive;
inline constexpr StatusCode SamplesNegative = QvmSamplesNegative;
inline constexpr StatusCode FewerThanTwoSamples = QvmFewerThanTwoSamples;
inline constexpr StatusCode FewerThanThreeSamples = QvmFewerThanThreeSamples;
inline constexpr StatusCode WrongArraySize = QvmWrongArraySize;
inline constexpr StatusCode TransformTooLarge = QvmTransformTooLarge;
inline constexpr StatusCode WidthOutOfRange = QvmWidthOutOfRange;
inline constexpr StatusCode DelayAndWidthOutOfRange = QvmDelayAndWidthOutOfRange;
inline constexpr StatusCode DtNotPositive = QvmDtNotPositive;
// BalanceBackTransform gives this both for ilo and ihi that do not satisfy 0 <= ilo <= ihi < n and
// for a row number in scale outside 1 to n.
inline constexpr StatusCode IndexOutOfRange = QvmIndexOutOfRange;
inline constexpr StatusCode IndexAndLengthOutOfRange = QvmIndexAndLengthOutOfRange;
inline constexpr StatusCode UpperBelowLower = QvmUpperBelowLower;
inline constexpr StatusCode CutoffOutOfRange = QvmCutoffOutOfRange;
// ComputeCentralMoment gives this for an order below 1, but checks the array length first, so a
// call with both arguments wrong reports the length.
inline constexpr StatusCode OrderNotPositive = QvmOrderNotPositive;
inline constexpr StatusCode DecimationFactorOutOfRange = QvmDecimationFactorOutOfRange;
inline constexpr StatusCode BandEdgesOutOfRange = QvmBandEdgesOutOfRange;
inline constexpr StatusCode RippleNotPositive = QvmRippleNotPositive;
inline constexpr StatusCode AttenuationNotPositive = QvmAttenuationNotPositive;
inline constexpr StatusCode WidthNotPositive = QvmWidthNotPositive;
inline constexpr StatusCode FinalValueNotPositive = QvmFinalValueNotPositive;
inline constexpr StatusCode AttenuationNotAboveRipple = QvmAttenuationNotAboveRipple;
inline constexpr StatusCode FilterDesignFailed = QvmFilterDesignFailed;
inline constexpr StatusCode FilterRankOutOfRange = QvmFilterRankOutOfRange;
inline constexpr StatusCode CoefficientCountNotOdd = QvmCoefficientCountNotOdd;
inline constexpr StatusCode MixedSigns = QvmMixedSigns;
inline constexpr StatusCode TooFewPointsForOrder = QvmTooFewPointsForOrder;
inline constexpr StatusCode MatrixNotSquare = QvmMatrixNotSquare;
inline constexpr StatusCode SingularMatrix = QvmSingularMatrix;
inline constexpr StatusCode LevelCountOutOfRange = QvmLevelCountOutOfRange;
inline constexpr StatusCode FactorLevelOutOfRange = QvmFactorLevelOutOfRange;
inline constexpr StatusCode EmptyFactorLevel = QvmEmptyFactorLevel;
inline constexpr StatusCode WrongObservationCount = QvmWrongObservationCount;
inline constexpr StatusCode Overflow = QvmOverflow;
inline constexpr StatusCode UnbalancedData = QvmUnbalancedData;
inline constexpr StatusCode FixedEffectRequired = QvmFixedEffectRequired;
inline constexpr StatusCode PointsNotDistinct = QvmPointsNotDistinct;
inline constexpr StatusCode PoleAtRequestedValue = QvmPoleAtRequestedValue;
inline constexpr StatusCode DegreesOfFreedomOutOfRange = QvmDegreesOfFreedomOutOfRange;
inline constexpr StatusCode ProbabilityOutOfRange = QvmProbabilityOutOfRange;
inline constexpr StatusCode TooFewCategories = QvmTooFewCategories;
inline constexpr StatusCode NegativeContingencyEntry = QvmNegativeContingencyEntry;
inline constexpr StatusCode InvalidDimensionCount = QvmInvalidDimensionCount;
inline constexpr StatusCode NegativeNumber = QvmNegativeNumber;
inline constexpr StatusCode DivideByZero = QvmDivideByZero;
// The balancing routines give this for a job outside the BalanceJob values, before the job is used
// to pick a LAPACK letter.
inline constexpr StatusCode InvalidSelection = QvmInvalidSelection;
inline constexpr StatusCode IterationLimit = QvmIterationLimit;
inline constexpr StatusCode InvalidPolynomial = QvmInvalidPolynomial;
inline constexpr StatusCode StateNotInitialized = QvmStateNotInitialized;
inline constexpr StatusCode InvalidIirRecord = QvmInvalidIirRecord;
inline constexpr StatusCode ZeroFrequency = QvmZeroFrequency;
// Balance gives this just for jobs that scale. A job that permutes or does nothing accepts NaN and
// infinite elements.
inline constexpr StatusCode NonFiniteInput = QvmNonFiniteInput;
inline constexpr StatusCode FewerThanFourSamples = QvmFewerThanFourSamples;
inline constexpr StatusCode MatrixSizesDiffer = QvmMatrixSizesDiffer;
inline constexpr StatusCode NotPositiveDefinite = QvmNotPositiveDefinite;
inline constexpr StatusCode EigenvaluesTooClose = QvmEigenvaluesTooClose;
inline constexpr StatusCode ReorderingChangedEigenvalues = QvmReorderingChangedEigenvalues;
inline constexpr StatusCode NotSupported = QvmNotSupported;
// Despite the name, ComputeHistogram accepts a top equal to the base and gives this code when low
// is greater than high.
inline constexpr StatusCode TopNotAboveBase = QvmTopNotAboveBase;
inline constexpr StatusCode ShiftOutOfRange = QvmShiftOutOfRange;
inline constexpr StatusCode OrderNegative = QvmOrderNegative;
inline constexpr StatusCode NanInput = QvmNanInput;
inline constexpr StatusCode ZeroPolynomial = QvmZeroPolynomial;
inline constexpr StatusCode FftSizeNotPositive = QvmFftSizeNotPositive;
inline constexpr StatusCode NoFeasibleSolution = QvmNoFeasibleSolution;
inline constexpr StatusCode NumberNotPositive = QvmNumberNotPositive;
inline constexpr StatusCode NumberIsZero = QvmNumberIsZero;
inline constexpr StatusCode TooFewObservationsPerCell = QvmTooFewObservationsPerCell;
inline constexpr StatusCode TooFewCrossings = QvmTooFewCrossings;
inline constexpr StatusCode ZeroAmplitude = QvmZeroAmplitude;
inline constexpr StatusCode TooFewEdges = QvmTooFewEdges;
inline constexpr StatusCode NotEnoughSpace = QvmNotEnoughSpace;
inline constexpr StatusCode NoWaveform = QvmNoWaveform;
inline constexpr StatusCode ReferenceLevelsOutOfOrder = QvmReferenceLevelsOutOfOrder;
inline constexpr StatusCode InvalidLevelMethod = QvmInvalidLevelMethod;
inline constexpr StatusCode HistogramSizeNotPositive = QvmHistogramSizeNotPositive;
inline constexpr StatusCode PeriodTooShort = QvmPeriodTooShort;
inline constexpr StatusCode InvalidEdgeNumber = QvmInvalidEdgeNumber;
inline constexpr StatusCode InfiniteSlope = QvmInfiniteSlope;
// Balance gives this when LAPACK reports a nonzero info, which is not expected once the arguments
// have passed the checks ahead of the call.
inline constexpr StatusCode InternalFailure = QvmInternalFailure;
}  // namespace status

// The first error, else the first warning, else success.
constexpr StatusCode MergeStatus(StatusCode primary, StatusCode cleanUp) {
  // The main work's error wins even if the clean-up failed too, so the caller learns of the
  // earlier failure: -3 and -7 give -3.
  if (primary < 0) return primary;
  // Tested before any warning is returned, so that a failed clean-up is not hidden behind one: 2
  // and -7 give -7.
  if (cleanUp < 0) return cleanUp;
  // No errors are left here. Warnings 2 and 5 give 2, while 0 and 5 give 5.
  return primary > 0 ? primary : cleanUp;
}

// The constant text of a code; never null.
const char* FindStatusMessage(StatusCode code);

}  // namespace quolsar
