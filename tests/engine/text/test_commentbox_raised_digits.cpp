// The comment-box word wrap prints the raised digits (codes 143 to 152) as exponents: the box
// font has no raised digits of its own.
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "text_fixture.h"

namespace {

class CommentBoxRaisedDigits : public LessonPanelTest {};

std::string Raised(int digit) {
    return std::string(1, char(143 + digit));
}

} // namespace

TEST_F(CommentBoxRaisedDigits, RunsOfRaisedDigitsPrintAsSmallerDigitsAboveTheLine) {
    picCommentBoxPrepare2(1, 7, 1, 15, 6, platform::vbWhite, platform::vbBlue, 12, 0);
    picCommentBoxWordWrap(1, "x" + Raised(1) + Raised(0) + " + y" + Raised(9));
    std::vector<platform::TextRun> ink;
    for (const auto& r : frmPR->picCommentBox[1].transcript())
        if (!r.text.empty() && r.text != " ") ink.push_back(r);
    ASSERT_EQ(ink.size(), 6u);
    const platform::TextRun &x = ink[0], &one = ink[1], &zero = ink[2], &y = ink[4], &nine = ink[5];
    EXPECT_EQ(x.text + one.text + zero.text + ink[3].text + y.text + nine.text, "x10+y9");
    for (const platform::TextRun* digit : {&one, &zero, &nine}) {
        EXPECT_LT(digit->y, x.y);
        EXPECT_LT(digit->font.size, x.font.size);
    }
    // Each digit takes one 10-pixel cell of the box's grid.
    EXPECT_EQ(zero.x - one.x, 10);
}
