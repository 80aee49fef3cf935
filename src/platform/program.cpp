/*
 * Holds the program-wide end state: a registry of closers keyed by rising ids, an optional handler
 * that replaces leaving, and a folder that overrides AppPath. EndProgram empties the registry
 * newest id first, calls the handler, flushes C streams and exits without unwinding.
 * resetPlatformState puts the other platform modules back to their start-up state.
 */
#include "platform/program.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace platform {

namespace {

std::map<int, std::function<void()>>& closers() {
    static std::map<int, std::function<void()>> c;
    return c;
}
std::function<void(int)> gHandler;

std::string& appPathOverride() {
    static std::string folder;
    return folder;
}

} // namespace

int addEndProgramCloser(std::function<void()> closer) {
    static int next = 0;
    // Ids start at 1 and only rise, so a removed id is never handed out again, and map order by id
    // is registration order.
    closers()[++next] = std::move(closer);
    return next;
}

void removeEndProgramCloser(int id) {
    closers().erase(id);
}

void setEndProgramHandler(std::function<void(int)> handler) {
    gHandler = std::move(handler);
}

void EndProgram(int code) {
    // Moving the map out lets a closer add or remove closers without disturbing this loop; clear()
    // then makes the moved-from map surely empty.
    auto pending = std::move(closers());
    closers().clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        it->second();
    // When a test handler throws, the flush and exit below never run.
    if (gHandler) gHandler(code);
    std::fflush(nullptr);
    // Nested event loops and windows are still on the stack: leave without unwinding them.
    std::_Exit(code);
}

void resetPlatformState() {
    discardAllForms();
    resetRandom();
    resetAppTitle();
    setMousePointer(vbDefault);
    ResetScreensState();
}

std::string AppPath() {
    if (!appPathOverride().empty()) return appPathOverride();
    QString dir = QCoreApplication::applicationDirPath();
    // The separator is added so callers can append a file name directly.
    if (!dir.endsWith('/')) dir += '/';
    return dir.toStdString();
}

void setAppPath(const std::string& folder) {
    appPathOverride() = folder;
    if (!folder.empty() && folder.back() != '/') appPathOverride() += '/';
}

bool StartProgram(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {});
}

bool FileExists(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isFile();
}

} // namespace platform
