// An auto-sized label grows to its longest line: only a carriage return starts a new line.
#include "platform/controls.h"
#include "platform/form.h"
#include "support/seams.h"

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
