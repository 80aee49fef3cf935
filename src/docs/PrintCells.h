#pragma once
// The documentation item "Using Print Cells". Ends early through PassEnd when a pause sees a
// leave or restart request.

void DocsPrintCells();
