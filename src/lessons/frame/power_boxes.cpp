/*
 * Writes an exponent problem and fills its four answer boxes in the way the frame's fillOwnBoxes
 * hook asks for. PowerBoxLayout places the answer area at row 14. FillPowerBoxes then shuffles
 * Order, sets the box count, prepares the boxes and prints the choices.
 */
#include "lessons/frame/power_boxes.h"

#include "engine/draw/choices.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/runtime.h"

void ShowPowerQuestion(double row, const std::string& problem) {
    LocateRC(row, 3);
    isPrintExponentExpression(problem, 15);
    isPrint(" = ?");
}

void PowerBoxLayout() {
    PassRow = 14;
    picAnswerSetParameters({.col1 = 3, .col2 = 23, .height = 90});
}

void FillPowerBoxes() {
    RandomPermutation(4, 4, Order);
    gChoiceCount = 4;
    picAnswerPrepare();
    for (int16_t i = 1; i <= 4; ++i) {
        // Box i shows the choice that Order picks, so the correct choice lands in a random box.
        const std::string& t = Choices[size_t(Order[size_t(i)])];
        const size_t slash = t.find('/');
        // A choice such as "1/8" is split at the slash into trimmed "1" and "8" and stacked, a
        // little higher than a plain number.
        if (slash == std::string::npos) {
            picAnswerLocate(i, 2.2, 5.5);
            picAnswerisPrint(i, t);
        } else {
            picAnswerLocate(i, 2.1, 5.5);
            picAnswerisPrintMixedNumber(i, platform::Trim(t.substr(0, slash)),
                                        platform::Trim(t.substr(slash + 1)), 0, 2);
        }
    }
}
