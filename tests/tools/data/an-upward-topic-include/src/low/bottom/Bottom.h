#pragma once

#include "low/middle/Middle.h"
