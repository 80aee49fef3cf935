#pragma once
// The documentation lesson: a menu of items that show how the printing, comment-box, note,
// picture, print-cell, animation and drawing routines are called, beside what they draw. The
// dispatcher runs it when the menu window's hidden key asks for it.

void DocsLesson();
