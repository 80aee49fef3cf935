#pragma once
// What the records' windows ask of the windows above them. The start-up installs these
// (InstallLayerLinks); until then the log-in shows no title window and the passing percent is
// shown on no menu.
struct RecordsLinks {
    // Shows the title window modally; the log-in windows show it first.
    void (*showTitleWindow)() = nullptr;
    // Shows the passing percent that test records are judged by on the menu, when it is loaded.
    void (*showPassingPercent)() = nullptr;
    // Redraws the menu's lesson list and its progress marks, when the menu is loaded: erased
    // records take their marks with them at once.
    void (*refreshLessonDisplay)() = nullptr;
};

RecordsLinks& recordsLinks();
