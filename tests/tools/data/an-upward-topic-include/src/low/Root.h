#pragma once

#include "low/top/Top.h"
