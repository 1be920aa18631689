// One character as the cast report gathers it: its name, how many speeches it has, and the
// scenes it speaks in and stands in, each scene by the offset of its heading.
#pragma once

#include <cstdint>
#include <set>
#include <string>

struct QSCharacterData {
    std::string mName;
    std::int32_t mDialogues = 0;
    std::set<int> mSpeakingScenes;
    std::set<int> mPresentScenes;
};
