// The two modal windows of the test records that a lesson pass shows.
#include "lessons/frame/frame.h"
#include "platform/form.h"
#include "records/frmLessonTestResults.h"
#include "records/frmTestProbReview.h"

void ShowLessonTestResults() {
    frmLessonTestResults->Show(platform::vbModal);
}

void ShowTestProbReview() {
    frmTestProbReview->Show(platform::vbModal);
}
