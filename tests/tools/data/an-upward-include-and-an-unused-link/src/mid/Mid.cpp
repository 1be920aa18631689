#include "mid/Mid.h"

#include "high/High.h"
#include "low/Low.h"
