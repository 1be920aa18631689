// The memory text seen through the text interface as well, the way engine texts are
// both accessors and text interfaces.
#pragma once

#include "MemoryText.h"
#include "text/textinterface/QSTextInterface.h"

namespace qs::test {

// Interface is QSTextInterface or one of the interfaces derived from it.
template <typename Interface> class MemoryTextOf : public MemoryText, public Interface {
public:
    using MemoryText::MemoryText;

    int GetTextLength() override { return Length(); }

    // ASCII is all the tests use; other units read as '?'.
    std::string GetText(const QSRangeSpec& range, int) override {
        std::string utf8;
        for (char16_t unit : GetText16(range, 0))
            utf8 += unit < 0x80 ? char(unit) : '?';
        return utf8;
    }

    std::u16string GetText16(const QSRangeSpec& range, int) override {
        const QSGenericRange<int> r = ResolveRange(range);
        const int start = std::clamp(r.start, 0, Length());
        const int end = std::clamp(r.end, start, Length());
        return Text().substr(start, end - start);
    }

    std::uint16_t GetCharAtPosition(const QSPositionSpec& position) override {
        const int offset = GetPosition(position);
        return offset == Length() ? u' ' : GetCharacterAt(offset);
    }

    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override { return GetRange(range); }
    // The memory text keeps no formats.
    QSFontDesc GetFontSpec(const QSRangeSpec&) override { return {}; }
    void ApplyFontSpec(const QSFontDesc&, const QSRangeSpec&, bool) override {}
    void SetParagraphSpec(const QSParagraphDesc&, const QSRangeSpec&) override {}
    bool IsReadOnly() override { return false; }
    int GetScaling() override { return mScaling; }

    void SetScaling(int perMille) { mScaling = perMille; }

private:
    int mScaling = 1000;
};

using MemoryTextInterface = MemoryTextOf<QSTextInterface>;

} // namespace qs::test
