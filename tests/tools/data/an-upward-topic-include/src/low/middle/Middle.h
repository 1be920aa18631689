#pragma once

#include "low/bottom/Bottom.h"
