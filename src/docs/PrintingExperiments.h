#pragma once
// The documentation item "See new experimental stuff". Ends early through PassEnd when a pause
// sees a leave or restart request.

void DocsPrintingExperiments();
