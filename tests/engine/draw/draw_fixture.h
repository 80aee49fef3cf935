#pragma once
// A lesson window with a cleared blue panel, on the virtual clock, for the drawing tests.
#include "engine/globals.h"
#include "platform/raster.h"
#include "shell/frmPR.h"
#include "support/seams.h"

#include <gtest/gtest.h>

class DrawTest : public testing::Test {
  protected:
    void SetUp() override {
        panel().setForeColor(platform::vbWhite);
        panel().setDrawWidth(1);
        // Some tests paint the panel's ground; every test starts on the lesson blue.
        panel().setBackColor(platform::vbBlue);
        panel().Cls();
    }
    static platform::PictureBox& panel() { return frmPR->pnlLesson; }
    static platform::Color px(int x, int y) { return platform::raster::pixel(panel().image(), x, y); }
    // Pixels of colour c in the rectangle, both corners included.
    static int count(int x1, int y1, int x2, int y2, platform::Color c) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += px(x, y) == c;
        return n;
    }
    static int countAll(platform::Color c) {
        return count(0, 0, panel().pixelWidth() - 1, panel().pixelHeight() - 1, c);
    }
};
