// An auto-sized label grows to its longest line: only a carriage return starts a new line.
#include "platform/controls.h"
#include "platform/form.h"
#include "support/seams.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class NoteForm : public Form {
  public:
    NoteForm() : note(*this) {
        Move(0, 0, 9000, 3000);
        note.setFont({"MS Sans Serif", 8, true});
        note.setAutoSize(true);
    }
    Label note;
};

FormRef<NoteForm> frmNote;

class LabelAutoSize : public testing::Test {
  protected:
    void SetUp() override { testsupport::resetSeams(); }
    void TearDown() override {
        frmNote.Unload();
        collectUnloadedForms();
    }
    static QSizeF sizeOf(const std::string& caption) {
        frmNote->note.setCaption(caption);
        return {frmNote->note.Width(), frmNote->note.Height()};
    }
};

} // namespace

TEST_F(LabelAutoSize, ALongCaptionStaysOnOneLineAndACarriageReturnBreaksIt) {
    const QSizeF shortLine = sizeOf("The repeated factor");
    const QSizeF longLine = sizeOf("The number of times the factor appears");
    const QSizeF twoLines = sizeOf("The number of times\rthe factor appears");
    EXPECT_EQ(longLine.height(), shortLine.height());
    EXPECT_GT(longLine.width(), 1.8 * shortLine.width());
    EXPECT_GT(twoLines.height(), 1.8 * shortLine.height());
    EXPECT_LT(twoLines.width(), longLine.width());
}

// Blanks at either end pad a caption inside its frame: a centred label keeps them, also when
// it measured the same caption before in another alignment.
TEST_F(LabelAutoSize, BlanksAtTheEndsOfACentredCaptionCount) {
    Label& note = frmNote->note;
    note.setBorderStyle(1);
    note.setFont({"Times New Roman", 14, true});
    note.setAlignment(vbCenter);
    const double bare = sizeOf("Our final\r\nanswer").width();
    const double blank = QFontMetrics(frmNote->note.widget()->font()).horizontalAdvance(' ') * 15.0;
    note.setAlignment(vbLeftJustify);
    sizeOf(" Our final \r\n answer ");
    note.setAlignment(vbCenter);
    const double padded = sizeOf(" Our final \r\n answer ").width();
    EXPECT_NEAR(padded, bare + 2 * blank, 15);
    EXPECT_EQ(sizeOf(" Our final \r\n answer ").width(), padded);
}
