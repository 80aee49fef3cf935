#include "docs/CommentBoxes.h"

void DocsCommentBoxes() {}
