// The user's small notices on Qt: the desktop's alert sound and tool tips.
#pragma once

#include "core/ui/QSUserLiason.h"

class QKUserLiason : public QSUserLiason {
public:
    // The kind is ignored: the desktop has one alert sound.
    void Beep(int32_t kind) override;
    void ShowTip(const std::string& text, const QSGenericPoint<int>& point) override;
    void HideTip() override;
    // As a tool tip.
    void ShowMacroProposal(const std::string& text, const QSGenericPoint<int>& point) override;
    void HideMacroProposal() override;
};
