// What the writer did in the revisions window and the revision edit window, each kind of action
// kept once and reported as one usage event when the window is accepted.
#pragma once

#include <cstdint>
#include <set>

class QSRevDlgAnalytics {
public:
    // The actions, by the code that names each one's usage event.
    enum Code : int32_t {
        kModeOnOff = 0,
        kDblClkActivate = 1,
        kEditSet = 2,
        kAddSet = 3,
        kDeleteSet = 4,
        kActivatePrevSet = 5,
        kActivateNextSet = 6,
        kPageColorsOnOff = 7,
        kFirstDisplayMode = 8, // 8 to 12: the display modes 0 to 4
        kChangeMarkLoc = 13,
        kDragReorderSet = 14,
        kEditLabel = 15,
        kChangePageColor = 16,
        kChangeShowOn = 17,
        kBoldOnOff = 18,
        kUnderlineOnOff = 19,
        kStrikethruOnOff = 20,
        kChangeColor = 21,
        kChangeUndStyle = 22,
        kEditMark = 23,
    };

    void Record(int32_t code) { mCodes.insert(code); }
    // The code of the display mode (0 to 4).
    void RecordDisplayMode(int32_t mode) { Record(kFirstDisplayMode + mode); }
    // One usage event per recorded code, in code order, then nothing is recorded. Codes that
    // name no event are skipped.
    void Report();

    const std::set<int32_t>& GetCodes() const { return mCodes; }

private:
    std::set<int32_t> mCodes;
};
