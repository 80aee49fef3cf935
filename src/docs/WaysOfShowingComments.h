#pragma once
// The documentation item "Comparing Ways of Showing Comments". Ends early through PassEnd when
// a pause sees a leave or restart request.

void DocsWaysOfShowingComments();
