// TEMPORARY stand-ins; see choices_pending.h.
#include "engine/draw/choices_pending.h"

int16_t gChoicesHaveExponents = 0;

std::string gLessonTestAnswers[6][3];
int16_t gChapterTestNumProbs = 0;
