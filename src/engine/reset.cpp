/*
 * Resets the engine by calling each module's reset, each of which replaces that module's State
 * with a fresh one. The exported globals refer into those States, so their values change without
 * any rebinding. A new module with module-level variables needs its reset call added here, or its
 * values are kept across a reset.
 */
#include "engine/reset.h"

#include "engine/dispatch.h"
#include "engine/draw/activity.h"
#include "engine/draw/cells.h"
#include "engine/draw/choices.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/header.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/frmGeoUtility.h"
#include "engine/text/georeasons.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "engine/text/transparent.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"

void ResetEngineState() {
    ResetSharedGlobals();
    ResetDispatchState();
    ResetActivityState();
    ResetCellsState();
    ResetChoicesState();
    ResetFineGridState();
    ResetHeaderState();
    ResetMathUtilState();
    ResetShapesState();
    ResetAnswerBoxState();
    ResetCommentBoxState();
    ResetAnswerCursorState();
    ResetGeoUtilityState();
    ResetGeoReasonsState();
    ResetNonMivraState();
    ResetPanelState();
    ResetTransparentState();
    ResetWiperBoxState();
    ResetWrapState();
}
