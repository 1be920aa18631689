#pragma once

#include "low/Root.h"
#include "low/middle/Middle.h"
