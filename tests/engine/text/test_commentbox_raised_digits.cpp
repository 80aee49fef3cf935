// Raised digits in a comment box's word wrap: the box draws no raised digits of its own, so they
// print as exponents, and neighbouring ones as one exponent.
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "text_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr unsigned char kRaisedZero = 143;

std::string Raised(int digit) {
    return std::string(1, char(kRaisedZero + digit));
}

} // namespace

TEST_F(LessonPanelTest, CommentBoxWrapPrintsRaisedDigitsAsExponents) {
    picCommentBoxPrepare2(1, 7, 1, 15, 6, platform::vbWhite, platform::vbBlue, 12, 0);
    picCommentBoxWordWrap(1, "a" + Raised(2) + " + b" + Raised(1) + Raised(0) + Raised(9));
    std::vector<platform::TextRun> inked;
    std::string all;
    for (const auto& r : frmPR->picCommentBox[1].transcript())
        if (!r.text.empty() && r.text != " ") {
            inked.push_back(r);
            all += r.text;
        }
    EXPECT_EQ(all, "a2+b109");
    ASSERT_EQ(inked.size(), 7u);
    const platform::TextRun &a = inked[0], &two = inked[1], &b = inked[3];
    EXPECT_EQ(a.font.size, 12);
    EXPECT_EQ(two.font.size, 10); // the exponent size of a size-12 box
    EXPECT_LT(two.y, a.y);
    EXPECT_NEAR(two.x, a.x + 10, 1); // one character cell on
    // The three digits after "b" stand raised in consecutive cells.
    for (size_t k = 4; k < 7; ++k) {
        EXPECT_EQ(inked[k].font.size, 10);
        EXPECT_EQ(inked[k].y, two.y);
        EXPECT_NEAR(inked[k].x, b.x + 10 * int(k - 3), 1);
    }
    for (const auto& r : inked)
        for (unsigned char ch : r.text)
            EXPECT_FALSE(ch >= kRaisedZero && ch <= kRaisedZero + 9);
}
