#pragma once
// Texts shared by the information windows: the course's names, the notice and rights lines,
// the support contacts, and the sizing of these small windows.
#include "platform/form.h"

#include <string>

namespace info {

// Characters of the single-byte code page that the texts use.
constexpr char kTypographicApostrophe = char(146);
constexpr char kCopyrightSign = char(169);

// The names the menu window and the information windows show.
inline const std::string kCourseTitle = "Zod-Uvizede";
inline const std::string kCourseSubject = "zod-uvizede";
inline const std::string kSeriesName = "Peldora Series";
inline const std::string kSeriesMaker = "Calvexa Software Series";
inline const std::string kRelease = "Release 5.0";

inline const std::string kSupportWebAddress = "help.calvexa.example";
inline const std::string kSupportTelephone = "(555) 555-0142";
inline const std::string kRightsLine = "All rights reserved.";

// The notice line of the title and About windows; it ends with the year of today's date, read
// at each call so that a window loaded in a new year shows that year.
std::string NoticeLine();

// Gives a window the client area asked for (its outer size adds the frame and caption).
void SetClientSize(platform::Form& form, double widthTwips, double heightTwips);

} // namespace info
