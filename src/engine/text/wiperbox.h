#pragma once
// The wiper box: a white box laid over the lower part of the lesson panel for running remarks,
// with its own cell grid (row 1 is its first text row), cursor, colours and font, the wipe that
// sweeps it blank, and the writers that print into it.
#include "engine/moves.h"
#include "platform/color.h"

#include <cstdint>
#include <string>

extern int16_t& gwbCols; // width of the text area in columns: the right edge of printing
extern int16_t& gwbRows; // height in whole rows, for the wipe
extern platform::Color& gwbForeColor;
extern platform::Color& gwbBackColor;

// Puts this module's globals back to their values at start-up.
void ResetWiperBoxState();

void wbPrepare(float row, int16_t cols, float rows, platform::Color back, platform::Color fore);
void wbPrepare2(float row, float col, int16_t cols, float rows, platform::Color back, platform::Color fore);
void wbShow();
void wbHide();
// Whether anything was printed into the box since it was last prepared, shown or wiped.
bool wbHoldsText();
// Resets of the second wiper box at the start of every screen.
void wb2Hide();
void wb2RestoreFont();
void wbLocate(double row, double col);
void wbSetColor(platform::Color colr);
void wbSetBackColor(platform::Color colr);
void wbSetFontSize(int16_t size);
void wbRestoreFontSize();
void wbRestoreMivraFont();

void wbWipe(int16_t speed = 50);
// Moves or copies a rectangle of the box pixel by pixel, as an Anim move; sizes in wiper-box
// cells.
void wbAnimCore(float row, float col, float width, float height, MoveDirection direction, float distance,
                MoveErase mode, int16_t speed);

void wbisTextOut(const std::string& s);
void wbisPrint();
void wbisPrint(const std::string& s);
void wbisPrints(const std::string& s);
void wbisPrintBlankLines();
void wbisPrintBlankLines(double n);
void wbisPrintExponent1(const std::string& s, int16_t size);
void wbisPrintExponentExpression(const std::string& s, int16_t size);
void wbWordWrap(const std::string& s);
void wbWordWraps(const std::string& s);
void wbWordWrapIndent(const std::string& s, float indentCol);
