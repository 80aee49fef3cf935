#pragma once
// The names of the course that the menu, the information windows and the records' windows and
// reports show.
#include <string>

namespace info {

inline const std::string kCourseTitle = "Zod-Uvizede";
inline const std::string kCourseSubject = "zod-uvizede";
inline const std::string kSeriesName = "Peldora Series";
inline const std::string kSeriesMaker = "Calvexa Software Series";
inline const std::string kRelease = "Release 5.0";

} // namespace info
