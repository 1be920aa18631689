// A user liaison that records the beeps it is asked for, for tests of refused input.
#pragma once

#include "core/ui/QSUserLiason.h"

#include <cstdint>
#include <vector>

class RecordingUserLiason : public QSUserLiason {
public:
    void Beep(int32_t kind) override { mBeeps.push_back(kind); }

    std::vector<int32_t> mBeeps;
};
