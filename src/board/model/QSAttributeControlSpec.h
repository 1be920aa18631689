// How a card shows one attribute of its list item: the kind of control, where it stands in card
// coordinates, how the value becomes text and in which font.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSValueBase.h"
#include "core/strings/QSString.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct QSAttributeControlSpec {
    // No text control: the value shows in another way, such as the card's colour.
    static constexpr int kNoControl = -1;
    static constexpr int kLabel = 0;
    static constexpr int kTextField = 1;
    static constexpr int kRichText = 2;

    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 2;

    using Formatter = std::function<const std::string(std::weak_ptr<QSValueBase>)>;

    bool IsEditable() const { return mControlType != kLabel; }

    int mControlType = kLabel;
    QSGenericRect<int> mRect{0, 0, 0, 0};
    // The card view finds its controls by the low 32 bits.
    uint64_t mEditControlID = 0;
    // Empty: the value's own text.
    Formatter mFormatter;
    bool mWantsFirstFocus = false;
    // While idle, the text is shortened to the control's width in its font.
    bool mTruncateWhenIdle = false;
    QSString mPlaceholder;
    QSFontSpec mFont{QSFontSpec::GetDefaultFontName(), 12, 0, QSColor::Black(), QSColor::White(),
                     0, 0, 0, 0, 0, 0, 0};
    int mAlignment = kAlignLeft;
};
