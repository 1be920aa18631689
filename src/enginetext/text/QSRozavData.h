// The data an engine text streams after the engine's own: its text and invisibles colours,
// how its page area follows the surface it is shown in, its line-height adjustment and its
// spelling data.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSStreamObject.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <cstdint>

class QSRozavData : public QSStreamObject {
public:
    // Read by the line-height procedure: 2 adds a unit to each line, 0 takes one away, -1
    // takes two away; 1 and every other value leave the lines as they are.
    static constexpr int32_t kNormalLineHeight = 1;

    QSRozavData();

    // No version and no key of its own: the text always writes it as a framed object.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    QSColor mTextColor;
    QSColor mInvisiblesColor;
    bool mWrapToSurface = false;
    bool mCentrePage = false;
    int32_t mLineHeightAdjustment = kNormalLineHeight;
    QSSpellCheckDocData mSpellCheckData;
    // Streamed and kept; nothing reads it.
    bool mReserved = false;
};
