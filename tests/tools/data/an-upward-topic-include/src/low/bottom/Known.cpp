#include "low/bottom/Bottom.h"

#include "low/top/Top.h"
