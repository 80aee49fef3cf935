#pragma once
// A freshly loaded lesson window with the text engine at its screen defaults, and readers of
// what the student sees on the lesson panel.
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "shell/frmPR.h"
#include "support/cells.h"
#include "support/seams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class LessonPanelTest : public testing::Test {
  protected:
    void SetUp() override {
        panel().Cls();
        Locate(2, 1);
        RestoreMivraFont();
        RestoreEraseColor();
        SetEraseBackground();
    }
    void TearDown() override { frmPR.Unload(); }

    static platform::PictureBox& panel() { return frmPR->pnlLesson; }
    static const std::vector<platform::TextRun>& runs() { return panel().transcript(); }
    // The text runs that drew something, in order.
    static std::vector<platform::TextRun> inked() {
        std::vector<platform::TextRun> out;
        for (const auto& r : runs())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
    static platform::Color pixel(int x, int y) { return panel().Point(x, y); }
};
