#include "../draw/anim.h"
