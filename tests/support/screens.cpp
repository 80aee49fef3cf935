/*
 * Builds paths in the folder named by CALVEXA_SAVE_SCREENS and saves images there; with that
 * variable unset or empty, nothing is saved.
 */
#include "support/screens.h"

#include <QDir>

namespace testsupport {

std::optional<QString> screenFile(const QString& name) {
    const QString folder = qEnvironmentVariable("CALVEXA_SAVE_SCREENS");
    if (folder.isEmpty()) return std::nullopt;
    // mkpath also creates missing parent folders, so the variable may name a folder not yet made.
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

void saveScreen(const QImage& image, const QString& name) {
    if (const auto file = screenFile(name)) image.save(*file);
}

} // namespace testsupport
