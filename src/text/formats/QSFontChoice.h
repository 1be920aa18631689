// The result of asking the user for a font: whether one was chosen, and the chosen format.
#pragma once

#include "text/formats/QSFontDesc.h"

class QSFontChoice {
public:
    // Not chosen, with a default description.
    QSFontChoice() = default;
    // Chosen.
    explicit QSFontChoice(const QSFontDesc& desc) : mChosen(true), mFontDesc(desc) {}

    bool WasChosen() const { return mChosen; }
    QSFontDesc GetFontDesc() const { return mFontDesc; }

    // Opens the program's font dialog, which applies its own changes to the selection, so the
    // answer is never chosen: callers have nothing left to apply.
    static QSFontChoice ShowFontDialog();

private:
    bool mChosen = false;
    QSFontDesc mFontDesc;
};
