#pragma once
// The documentation item "Printing a shadowed heading": the heading inside a comment box made
// for it, PrintNiceHeading into the lesson panel and into a comment box, a heading on a
// rounded box, and the code that drew them. Ends early through PassEnd when a pause sees a
// leave or restart request.

void DocsShadowedHeadings();
