#pragma once
// Texts shared by the information windows: the course's names, the notice and rights lines,
// and the support contacts.
#include "engine/course.h"

#include <string>

namespace info {

// Characters of the single-byte code page that the texts use.
constexpr char kTypographicApostrophe = char(146);
constexpr char kCopyrightSign = char(169);

inline const std::string kSupportWebAddress = "help.calvexa.example";
inline const std::string kSupportTelephone = "(555) 555-0142";
inline const std::string kRightsLine = "All rights reserved.";

// The notice line of the title and About windows; it ends with the year of today's date, read
// at each call so that a window loaded in a new year shows that year.
std::string NoticeLine();

} // namespace info
