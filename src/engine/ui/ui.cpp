#include "engine/ui/ui.h"
