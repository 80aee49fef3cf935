#pragma once
// Never shown: keeps a copy of the lesson panel taken before a transparent picture is drawn, so
// that the picture can be taken away again.
#include "platform/controls.h"
#include "platform/form.h"

class FrmpnlLessonCopy : public platform::Form {
  public:
    FrmpnlLessonCopy();
    platform::PictureBox pnlLessonCopy{*this};
};
extern platform::FormRef<FrmpnlLessonCopy> frmpnlLessonCopy;
