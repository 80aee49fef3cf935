#include "../src/docs/DocsLesson.h"
#include <links.h>
