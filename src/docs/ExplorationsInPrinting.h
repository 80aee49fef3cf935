#pragma once
// The documentation item "Explorations in Printing". Ends early through PassEnd when a pause
// sees a leave or restart request.

void DocsExplorationsInPrinting();
