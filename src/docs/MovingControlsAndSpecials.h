#pragma once
// The documentation items on moving controls smoothly, printing special characters and
// printing exponents. Each ends early through PassEnd when a pause sees a leave or restart
// request.

// "Moving controls smoothly".
void DocsMovingControls();
// "How i Print 4 Special Characters".
void DocsSpecialCharacters();
// "Ways of Printing Exponents".
void DocsExponents();
