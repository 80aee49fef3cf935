#pragma once
// The documentation item "Drawing in the lesson window (arrows, etc.)": a browser of the drawing
// routines. Ends early through PassEnd when a pause sees a leave or restart request.

void DocsDrawingBrowser();
