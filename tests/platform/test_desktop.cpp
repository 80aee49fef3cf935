// Window centring and the screen queries of the menu.
#include "platform/desktop.h"
#include "platform/screen.h"
#include "support/seams.h"

#include <gtest/gtest.h>

namespace {

TEST(Screens, CenterFormUsesWholeTwips) {
    platform::screen().widthPx = 1024;
    platform::screen().heightPx = 768;
    platform::Form form;
    form.Move(0, 0, 13005, 10395);
    platform::CenterForm(form);
    // The window lands on the whole pixel nearest to the twips asked for.
    EXPECT_NEAR(form.Left(), 1178, 7.5);
    EXPECT_NEAR(form.Top(), 563, 7.5);
}

TEST(Screens, WindowsVersionNames) {
    struct Case {
        int major, minor;
        const char* name;
    };
    for (Case c : {Case{5, 1, "XP"}, Case{6, 0, "VISTA"}, Case{6, 1, "7"}, Case{6, 2, "NOTA"},
                   Case{10, 0, "NOTA"}, Case{5, 0, "NOTA"}}) {
        platform::screen().osMajor = c.major;
        platform::screen().osMinor = c.minor;
        platform::GetWindowsVersion();
        EXPECT_EQ(platform::gWindowsVersion, c.name) << c.major << "." << c.minor;
    }
    testsupport::resetSeams();
    EXPECT_EQ(platform::GetScreenWidth(), platform::screen().widthPx);
    EXPECT_EQ(platform::GetScreenDPI(), 96);
}

} // namespace
