#pragma once
// Screens saved for a person to look at. Tests save nothing unless the environment variable
// CALVEXA_SAVE_SCREENS names a folder; the ordinary tests that draw a screen worth seeing then
// save it there as a PNG, so a look at every screen is one run of the test programs.
#include <QImage>
#include <QString>
#include <optional>

namespace testsupport {

// The path of a file called `name` in the screens folder, when screens are being saved.
std::optional<QString> screenFile(const QString& name);

// Saves the image as `name` in the screens folder, when screens are being saved.
void saveScreen(const QImage& image, const QString& name);

} // namespace testsupport
