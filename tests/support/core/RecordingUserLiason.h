// A user liaison that records the beeps and tips it is asked for, for tests of refused input.
#pragma once

#include "core/ui/QSUserLiason.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingUserLiason : public QSUserLiason {
public:
    void Beep(int32_t kind) override { mBeeps.push_back(kind); }
    void ShowTip(const std::string& text, const QSGenericPoint<int>&) override {
        mTips.push_back(text);
    }
    void HideTip() override { mTips.push_back("hidden"); }
    void ShowMacroProposal(const std::string& text, const QSGenericPoint<int>&) override {
        mProposals.push_back(text);
    }
    void HideMacroProposal() override { mProposals.push_back("hidden"); }

    std::vector<int32_t> mBeeps;
    // The texts shown, and "hidden" for each hiding.
    std::vector<std::string> mTips;
    // The macro texts proposed, and "hidden" for each withdrawal.
    std::vector<std::string> mProposals;
};
