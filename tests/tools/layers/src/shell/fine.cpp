#include "../engine/draw/anim.h"
#include "../records/status.h"
#include "frmPR.h"
#include "shell/frmPR.h"

#include <engine/globals.h>
#include <vector>
