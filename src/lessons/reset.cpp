#include "lessons/reset.h"

#include "engine/reset.h"
#include "platform/program.h"
#include "records/reset.h"
#include "shell/reset.h"

void ResetLessonsState() {
    ResetFrameState();
    ResetStepsState();
    ResetPlaceValueState();
    ResetOrderingNumbersState();
    ResetRoundingNumbersState();
    ResetAddingWholeNumbersState();
    ResetSubtractingWholeNumbersState();
    ResetWordProblems1State();
    ResetMultiplyingBy1DigitNumbersState();
    ResetMultiplyingByWholeNumbersState();
    ResetDividingWholeNumbersState();
    ResetWordProblems2State();
    ResetSquareRootsState();
    ResetDenominateNumbersState();
    ResetDivisibilityRulesState();
    ResetOrderOfOperationsState();
    ResetUsingExponentsState();
    ResetFactoringWholeNumbersState();
    ResetFindingTheGCFAndLCMState();
    ResetFractionsAndMixedNumbersState();
    ResetEquivalentFractionsState();
    ResetReducingFractionsState();
    ResetComparingFractionsState();
    ResetTwoFractionPassState();
    ResetMixedNumberPassState();
    ResetMultiplyingFractionsState();
    ResetMultiplyingMixedState();
    ResetDividingFractionsState();
    ResetDividingMixedState();
    ResetWordProblems4State();
    ResetVariablesAndExpressionsState();
    ResetLikeTermsState();
    ResetSimplifyingExpressionsState();
    ResetPercentsAndDecimalNumbersState();
    ResetUsingThePercentEquationState();
    ResetPercentProblemsUsingProportionsState();
    ResetWordProblemsInvolvingPercentState();
    ResetUSStandardMetricConversionState();
    ResetSolvingProportionsState();
    ResetWordProblemsRatioState();
    ResetRatiosAndRatesState();
    ResetMeasurementState();
}

void ResetProgramState() {
    // The windows go first, without their unload handlers, so none of them acts on the
    // variables being reset.
    platform::resetPlatformState();
    ResetLessonsState();
    ResetShellState();
    ResetRecordsState();
    ResetEngineState();
}
