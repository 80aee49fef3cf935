#pragma once
// The steps that change the screen's DPI setting, one sheet per operating-system version:
// printed by the DPI warning and drawn, wrapped, into its instruction pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace info {

// Versions in the order of the warning window's option buttons.
constexpr int16_t kVersionXP = 1;
constexpr int16_t kVersionVista = 2;
constexpr int16_t kVersion7 = 3;

// "Windows XP", "Windows Vista", "Windows 7".
std::string WindowsVersionName(int16_t version);

// The printed sheet of a version line by line, heading first; empty lines are empty texts.
const std::vector<std::string>& DPISheetLines(int16_t version);

// The sheet as paragraphs for a picture: the advice, each numbered step and the closing note,
// each joined from its lines with the indents of the printed layout removed.
std::vector<std::string> DPISheetParagraphs(int16_t version);

} // namespace info
