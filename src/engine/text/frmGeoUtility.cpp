/*
 * Shows the reasons window: each activation clears the picture box, prints a red heading with the
 * statement number, and underlines it. It then word-wraps the reason below in black. The two
 * strings live in one State object that ResetGeoUtilityState replaces by assignment.
 */
#include "engine/text/frmGeoUtility.h"

#include "engine/text/georeasons.h"
#include "engine/text/panel.h"
#include "platform/desktop.h"
#include "platform/screen.h"

using namespace platform::colors;

platform::FormRef<FrmGeoUtility> frmGeoUtility;
namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gGeoStatementNum{};
    std::string gGeoReason{};
};
State state;

} // namespace

// The references are bound once to the members of state; assigning a fresh State keeps them valid
// and empties both strings.
std::string& gGeoStatementNum = state.gGeoStatementNum;
std::string& gGeoReason = state.gGeoReason;

void ResetGeoUtilityState() {
    state = State();
}

namespace {
constexpr platform::Color kHeadingColor = vbRed;
}

FrmGeoUtility::FrmGeoUtility() {
    setCaption("Reasons - Explanations");
    surface().setScaleMode(platform::vbPixels);
    picUtility.setBackColor(platform::vbWhite);
    picUtility.setForeColor(platform::vbBlack);
    picUtility.setScaleMode(platform::vbPixels);
    picUtility.setFont({"Courier New", 20, true});
    cmdClose.setCaption("Close");
    cmdClose.setDefault(true);
    cmdClose.setCancel(true);
    cmdClose.Move(6600, 120, 1095, 375);
    cmdClose.setFont({"Arial", 9.75, true});
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void FrmGeoUtility::Form_Load() {
    Move(Left(), Top(), 8000, 3790);
    platform::CenterForm(*this);
    // The form's scale is pixels; its controls are placed in twips.
    picUtility.Move(0, 0, ScaleWidth() * platform::screen().twipsPerPixelX,
                    ScaleHeight() * platform::screen().twipsPerPixelY);
    gGeoBackColor = platform::vbWhite;
}

void FrmGeoUtility::Form_Activate() {
    picUtility.setBackColor(platform::vbWhite);
    picUtility.Cls();
    // The right margin is the number of whole cells across the inner width, less two: 620 pixels
    // at 20 per cell gives 29.
    gGeoRightCol = int16_t(int(picUtility.innerWidthPx() / gCellWidth) - 2);
    GeoLocate(1, 1);
    GeoSetColor(kHeadingColor);
    GeoWordWrap("Statement #" + gGeoStatementNum + " - Reason");
    // The rule at row 1.75 falls between the heading on row 1 and the reason that starts at row
    // 2.5.
    GeoDrawHorizLine(1.75f, 1, 31, 2);
    GeoSetColor(platform::vbBlack);
    GeoLocate(2.5, 1);
    GeoWordWrap(gGeoReason);
}

void FrmGeoUtility::cmdClose_Click() {
    frmGeoUtility.Unload();
}
