#pragma once
// TEMPORARY stand-ins for services of the lesson frame and the records windows that the
// shell calls before those exist. Each carries the name
// its owner gives it; when the real one lands, delete its stand-in here (and in
// pending_services.cpp). Stand-ins live in namespace pending so they never clash at link time
// with the real ones; a header that exists already is used instead.
#include "platform/form.h"

#include <cstdint>
#include <string>

namespace pending {
// Per-lesson state of the lesson frame that a run resets.
extern int16_t gExampleRepeat;
extern int16_t gExampleRepeatCount;

// ---- Records ------------------------------------------------------------------------------
// The pass for the title "UNIT TEST": with no unit-test windows yet it leaves at once.
void ChapterTestLesson();
} // namespace pending

using pending::ChapterTestLesson;
using pending::gExampleRepeat;
using pending::gExampleRepeatCount;

// ---- Records windows ----------------------------------------------------------------------
// Each stand-in is an empty window with the real one's caption, so the menus work.
namespace pending {
class WindowStandIn : public platform::Form {
  public:
    explicit WindowStandIn(const std::string& caption);
};
#define PENDING_WINDOW(Class, name, caption)                                                                 \
    class Class : public WindowStandIn {                                                                     \
      public:                                                                                                \
        Class() : WindowStandIn(caption) {}                                                                  \
    };                                                                                                       \
    extern platform::FormRef<Class> name;
} // namespace pending

#if __has_include("records/frmRecords.h")
#include "records/frmRecords.h"
#else
namespace pending {
PENDING_WINDOW(FrmRecords, frmRecords, "Manage Student Records")
}
using pending::frmRecords;
#endif
#if __has_include("records/frmDiagnostics.h")
#include "records/frmDiagnostics.h"
#else
namespace pending {
PENDING_WINDOW(FrmDiagnostics, frmDiagnostics, "Diagnostic Test Results")
}
using pending::frmDiagnostics;
#endif
