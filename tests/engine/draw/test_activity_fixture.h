#pragma once
// A fresh lesson window on the virtual clock with the activity, test and practice state of a
// lesson that has just started, and nothing recorded to disk.
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "platform/random.h"
#include "records/diagfile.h"
#include "records/frmLessonTestResults.h"
#include "records/recordfiles.h"
#include "records/unittest.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmCorrect.h"
#include "shell/frmPR.h"
#include "support/seams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ActivityTest : public testing::Test {
  protected:
    // The program is at its start state (reset before each test); no records are kept.
    void SetUp() override { gRecordKeepingEnabled = 0; }

    // The generator state that seeding with this seed gives.
    static uint32_t seededState(int16_t seed) {
        const uint32_t saved = platform::rndState();
        SeedRandom(seed);
        const uint32_t state = platform::rndState();
        platform::setRndState(saved);
        return state;
    }
    static std::vector<float> draws(int n) {
        std::vector<float> v;
        for (int i = 0; i < n; ++i)
            v.push_back(platform::Rnd());
        return v;
    }
    static std::string textOf(const platform::Surface& s) {
        std::string all;
        for (const auto& run : s.transcript())
            all += run.text;
        return all;
    }
};
