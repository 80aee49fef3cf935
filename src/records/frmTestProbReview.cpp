#include "records/frmTestProbReview.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "engine/surfaces.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/stop.h"
#include "records/frmLessonTestResults.h"
#include "records/testwindows.h"

#include <QImage>
#include <cstdint>
#include <vector>

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmTestProbReview> frmTestProbReview;

namespace {

const FontSpec kLabelFont{"MS Sans Serif", 9.75, true};

// How far apart the places tried for the window lie, and how far it keeps from what it must not
// hide where there is room, in pixels.
constexpr int kPlaceStep = 4;
constexpr int kClearance = 10;

// Counts the pixels drawn on the lesson panel (any colour but its back colour) inside any screen
// rectangle, from a table of running sums.
class PanelInk {
  public:
    PanelInk(const Form& lesson, const PictureBox& panel)
        : origin_(lesson.screenRectPx(panel).topLeft()), width_(int(panel.innerWidthPx())),
          height_(int(panel.innerHeightPx())), sums_(size_t(width_ + 1) * size_t(height_ + 1), 0) {
        if (panel.isBlank()) return;
        const QImage image = panel.image().convertToFormat(QImage::Format_RGB32);
        const QRgb back = toQColor(panel.BackColor()).rgb();
        for (int y = 0; y < height_ && y < image.height(); ++y)
            for (int x = 0; x < width_ && x < image.width(); ++x)
                at(x + 1, y + 1) =
                    at(x, y + 1) + at(x + 1, y) - at(x, y) + ((image.pixel(x, y) | 0xff000000u) != back);
    }

    int64_t inside(const QRect& screenRect) const {
        const QRect r = screenRect.translated(-origin_) & QRect(0, 0, width_, height_);
        if (r.isEmpty()) return 0;
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) - at(r.right() + 1, r.top()) +
               at(r.left(), r.top());
    }

  private:
    int64_t& at(int x, int y) { return sums_[size_t(y) * size_t(width_ + 1) + size_t(x)]; }
    int64_t at(int x, int y) const { return sums_[size_t(y) * size_t(width_ + 1) + size_t(x)]; }
    QPoint origin_;
    int width_, height_;
    std::vector<int64_t> sums_;
};

int64_t OverlapArea(const QRect& r, const std::vector<QRect>& boxes) {
    int64_t area = 0;
    for (const QRect& b : boxes) {
        const QRect common = r & b;
        area += int64_t(common.width()) * common.height();
    }
    return area;
}

template <class Box> void AddShown(const Form& lesson, ControlArray<Box>& boxes, std::vector<QRect>& out) {
    boxes.forEach([&](int, Box& box) {
        if (box.Visible()) out.push_back(lesson.screenRectPx(box));
    });
}

// What the window would hide at one place, worst first: answer boxes, then the problem (what is
// drawn on the panel and the boxes shown over it), then what lies close around it, then the
// distance from the centre of the screen, where the window would stand by itself.
struct Hidden {
    int64_t answers = 0;
    int64_t problem = 0;
    int64_t near = 0;
    int64_t distance = 0;
    auto operator<=>(const Hidden&) const = default;
};

// Moves the window, as near its centred place as can be, to where it covers no answer box and
// nothing of the problem the lesson window shows, or as little of them as the lesson window
// leaves room for. It stays over the lesson window.
void PlaceClearOfTheProblem(Form& review) {
    LessonSurfaces& pr = surfaces();
    const Form& lesson = pr.window;
    std::vector<QRect> answers, shown;
    AddShown(lesson, pr.picAnswer, answers);
    AddShown(lesson, pr.picCommentBox, shown);
    AddShown(lesson, pr.picGalleryImage, shown);
    AddShown(lesson, pr.picNotes, shown);
    AddShown(lesson, pr.picGraph2D, shown);
    for (PictureBox* box : {&pr.picWiperBox, &pr.picWiperBox2, &pr.picPrintCellBox})
        if (box->Visible()) shown.push_back(lesson.screenRectPx(*box));
    const PanelInk ink(lesson, pr.pnlLesson);
    const QRect area = lesson.outerRectPx();
    const QRect centred = review.outerRectPx();
    QPoint best = centred.topLeft();
    Hidden least{INT64_MAX, 0, 0, 0};
    for (int y = area.top(); y + centred.height() <= area.top() + area.height(); y += kPlaceStep)
        for (int x = area.left(); x + centred.width() <= area.left() + area.width(); x += kPlaceStep) {
            const QRect r(QPoint(x, y), centred.size());
            const QRect around = r.adjusted(-kClearance, -kClearance, kClearance, kClearance);
            const QPoint d = r.topLeft() - centred.topLeft();
            const Hidden hidden{OverlapArea(r, answers), ink.inside(r) + OverlapArea(r, shown),
                                OverlapArea(around, answers) + ink.inside(around) +
                                    OverlapArea(around, shown),
                                int64_t(d.x()) * d.x() + int64_t(d.y()) * d.y()};
            if (hidden < least) {
                least = hidden;
                best = r.topLeft();
            }
        }
    review.Move(best.x() * screen().twipsPerPixelX, best.y() * screen().twipsPerPixelY);
}

} // namespace

FrmTestProbReview::FrmTestProbReview() {
    setClientSize(3345, 2475);
    setControlBox(false);
    cmdContinue.setDefault(true);
    cmdContinue.setCancel(true);
    setBackColor(kGrey224);
    picHeading.Move(240, 120, 2895, 495);
    picHeading.setBackColor(kPaleCyan);
    DesignLabel(lblHeading, {{"MS Sans Serif", 8.25, true}, vbBlue, kPaleCyan, vbCenter}, 0, 120, 2895, 255);
    const LabelLook look{kLabelFont, vbBlack, kGrey224};
    DesignLabel(lblTestProbNo1, look, 240, 720, 2000, 255, "Test Problem No.:");
    DesignLabel(lblTestProbNo2, look, 2310, 720, 600, 255);
    DesignLabel(lblCorrectAns1, look, 240, 1080, 2000, 255, "Correct Answer:");
    DesignLabel(lblCorrectAns2, look, 2310, 1080, 600, 255);
    DesignLabel(lblYourAns1, look, 240, 1440, 2000, 255, "Your Answer:");
    DesignLabel(lblYourAns2, look, 2310, 1440, 600, 255);
    DesignButton(cmdExplanation, kLabelFont, kPaleYellow, 120, 1845, 1455, 555, "See Explanation");
    DesignButton(cmdContinue, kLabelFont, kPaleYellow, 1800, 1845, 1455, 555, "Continue");
    cmdExplanation.onClick = [this] { cmdExplanation_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmTestProbReview::Form_Load() {
    platform::CenterForm(*this);
    if (gLessonTest != 1 && gChapterTest != 1) platform::stopProgram();
    PlaceClearOfTheProblem(*this);
    gLessonTestShowExplanation = 0;
    gChapterTestShowExplanation = 0;
    if (gLessonTest == 1) {
        const int16_t r = CheckedRow(gLessonTestReviewProb, kLessonTestProblems);
        setCaption(gSelectedLesson);
        showAnswers("Lesson Test Problem Review", r, gLessonTestAnswers[r][1], gLessonTestAnswers[r][2]);
    } else {
        const int16_t r = CheckedRow(gChapterTestReviewProb, kPlanRows);
        // The menu lists the unit test as "Unit Test"; the title bar names the problem's lesson.
        setCaption(gChapterTestProbs[r][1]);
        showAnswers("Unit Test Problem Review", r, gChapterTestProbs[r][3], gChapterTestProbs[r][4]);
    }
}

void FrmTestProbReview::showAnswers(const char* heading, int16_t problem, const std::string& correct,
                                    const std::string& given) {
    lblHeading.setCaption(heading);
    lblTestProbNo2.setCaption(std::to_string(problem));
    lblCorrectAns2.setCaption(correct);
    lblYourAns2.setCaption(given);
}

void FrmTestProbReview::cmdExplanation_Click() {
    if (gLessonTest == 1)
        gLessonTestShowExplanation = 1;
    else
        gChapterTestShowExplanation = 1;
    frmTestProbReview.Unload();
    DoEvents();
}

void FrmTestProbReview::cmdContinue_Click() {
    gChapterTestReviewProb = 0;
    gLessonTestShowExplanation = 0;
    gChapterTestShowExplanation = 0;
    frmTestProbReview.Unload();
    DoEvents();
}
