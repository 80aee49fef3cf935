#include "../../shell/frmPR.h"
