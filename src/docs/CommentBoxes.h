#pragma once
// The documentation item "Using picCommentBox() - to show comments". Ends early through PassEnd
// when a pause sees a leave or restart request.

void DocsCommentBoxes();
