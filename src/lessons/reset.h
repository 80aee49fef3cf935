#pragma once
// One reset of the whole program's state: every window unloaded and every module-level variable
// of every layer back to its value at start-up, as if the program had just started. Tests call
// it before each test so that each runs alone and in any order.
void ResetProgramState();

// The lessons' own variables, reset by ResetProgramState; each lesson resets its own.
void ResetLessonsState();

void ResetFrameState();
void ResetStepsState();
void ResetPlaceValueState();
void ResetOrderingNumbersState();
void ResetRoundingNumbersState();
void ResetAddingWholeNumbersState();
void ResetSubtractingWholeNumbersState();
void ResetWordProblems1State();
void ResetMultiplyingBy1DigitNumbersState();
void ResetMultiplyingByWholeNumbersState();
void ResetDividingWholeNumbersState();
void ResetWordProblems2State();
void ResetSquareRootsState();
void ResetDenominateNumbersState();
void ResetDivisibilityRulesState();
void ResetOrderOfOperationsState();
void ResetUsingExponentsState();
void ResetFactoringWholeNumbersState();
void ResetFindingTheGCFAndLCMState();
void ResetFractionsAndMixedNumbersState();
void ResetEquivalentFractionsState();
void ResetReducingFractionsState();
void ResetComparingFractionsState();
void ResetTwoFractionPassState();
void ResetMixedNumberPassState();
void ResetMultiplyingFractionsState();
void ResetMultiplyingMixedState();
void ResetDividingFractionsState();
void ResetDividingMixedState();
void ResetWordProblems4State();
void ResetVariablesAndExpressionsState();
void ResetLikeTermsState();
void ResetSimplifyingExpressionsState();
void ResetPercentsAndDecimalNumbersState();
void ResetUsingThePercentEquationState();
void ResetPercentProblemsUsingProportionsState();
void ResetWordProblemsInvolvingPercentState();
void ResetUSStandardMetricConversionState();
void ResetSolvingProportionsState();
void ResetWordProblemsRatioState();
void ResetRatiosAndRatesState();
void ResetMeasurementState();
