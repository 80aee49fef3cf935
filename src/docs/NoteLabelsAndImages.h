#pragma once
// The documentation items on what can be put over the lesson panel: note labels, stored
// pictures in the picture slots, and transparent pictures copied onto the panel. Each ends
// early through PassEnd when a pause sees a leave or restart request.

// "Using lblNotes() - to show comments".
void DocsNoteLabels();
// "Displaying images stored on a hidden form".
void DocsGalleryImages();
// "Displaying transparent images".
void DocsTransparentImages();
