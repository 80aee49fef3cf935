#pragma once
// The documentation item "Types of animation". Ends early through PassEnd when a pause sees a
// leave or restart request.

void DocsAnimationTypes();
