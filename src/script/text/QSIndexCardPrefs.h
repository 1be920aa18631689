// The index-card settings every script text carries in its data stream and reads back as it
// wrote them: the card font, two numbers, a flag and the state of a window.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "core/ui/QSWindowState.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>

class QSIndexCardPrefs : public QSStreamObject {
public:
    // "Arial" at 9 points, 2 and 0, no flag, a window of no state.
    QSIndexCardPrefs();

    const QSFontSpec& GetCardFont() const { return mCardFont; }
    int32_t GetFirstNumber() const { return mFirstNumber; }
    int32_t GetSecondNumber() const { return mSecondNumber; }
    bool GetFlag() const { return mFlag; }
    const QSWindowState& GetWindowState() const { return mWindowState; }

    // The font, the two numbers, a 16-bit 0, the window state and the flag. Values missing at
    // the end of the stored object keep their defaults; the 16 bits after the numbers are read
    // and ignored.
    void Write(QSOStream& stream) const override;
    void Read(QSIStream& stream) override;

private:
    QSFontSpec mCardFont;
    int32_t mFirstNumber = 2;
    int32_t mSecondNumber = 0;
    bool mFlag = false;
    QSWindowState mWindowState;
};
