#include <lessons/registry.h>
