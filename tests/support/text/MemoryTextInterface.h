// The memory text seen through the text interface as well, the way engine texts are
// both accessors and text interfaces.
#pragma once

#include "support/text/MemoryText.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/textinterface/QSTextInterface.h"

namespace qs::test {

// Interface is QSTextInterface or one of the interfaces derived from it.
template <typename Interface> class MemoryTextOf : public MemoryText, public Interface {
public:
    using MemoryText::MemoryText;

    int GetTextLength() override { return Length(); }

    // ASCII is all the tests use; other units read as '?'.
    std::string GetText(const QSRangeSpec& range, int) override {
        // One byte comes out per unit, so an index into the result is also an offset from the
        // clamped start of the range. A unit of 0xE9 fails the 0x80 test and reads as '?', keeping
        // that count.
        std::string utf8;
        for (char16_t unit : GetText16(range, 0))
            utf8 += unit < 0x80 ? char(unit) : '?';
        return utf8;
    }

    std::u16string GetText16(const QSRangeSpec& range, int) override {
        const QSGenericRange<int> r = ResolveRange(range);
        // The start is clamped first and then serves as the lower bound for the end, so substr
        // gets neither a start past the text nor a negative length. In a text of 10 units, (4, 50)
        // reads (4, 10), and a reversed (8, 3) becomes (8, 8), which is empty.
        const int start = std::clamp(r.start, 0, Length());
        const int end = std::clamp(r.end, start, Length());
        return Text().substr(start, end - start);
    }

    std::uint16_t GetCharAtPosition(const QSPositionSpec& position) override {
        const int offset = GetPosition(position);
        // The position just after the last unit reads as a space; an offset beyond it, or below
        // zero, gets 0 from GetCharacterAt.
        return offset == Length() ? u' ' : GetCharacterAt(offset);
    }

    // ASCII in, as GetText reads it out.
    void InsertText(const std::string& text, const QSRangeSpec& range, bool, bool) override {
        // The range is resolved against the text before the change. An empty range inserts, while
        // any other is overwritten; Replace then leaves the caret after the new text.
        const QSGenericRange<int> r = ResolveRange(range);
        Replace(r.start, r.end, std::u16string(text.begin(), text.end()));
    }
    int DeleteText(const QSRangeSpec& range, int) override {
        const QSGenericRange<int> r = ResolveRange(range);
        // The result is the drop in length, not the width of the range, so units outside the text
        // don't count: deleting (7, 20) from 10 units returns 3.
        const int before = Length();
        Replace(r.start, r.end, {});
        return before - Length();
    }
    QSGenericRange<int> ReplaceRangeWithText(const std::string& bytes,
                                             const QSRangeSpec& range) override {
        const QSGenericRange<int> r = ResolveRange(range);
        Replace(r.start, r.end, std::u16string(bytes.begin(), bytes.end()));
        // The byte count serves as the unit count because each byte became one unit above.
        // Replacing (4, 9) with "abc" returns (4, 7).
        return {r.start, r.start + int(bytes.size())};
    }

    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override { return GetRange(range); }
    int ResolvePosition(const QSPositionSpec& position) override { return GetPosition(position); }
    void SetSelectionRange(const QSRangeSpec& range, bool) override {
        // Resolved at once and stored as plain offsets, so later edits don't re-evaluate the
        // specification. Select clears the range's flag by its default argument.
        const QSGenericRange<int> r = ResolveRange(range);
        Select(r.start, r.end);
    }

    // The memory text keeps no formats.
    QSFontDesc GetFontSpec(const QSRangeSpec&) override { return {}; }
    bool ApplyFontSpec(const QSFontDesc&, const QSRangeSpec&, bool) override { return false; }
    void SetParagraphSpec(const QSParagraphDesc&, const QSRangeSpec&) override {}
    QSStyleSheetID GetStyleSheetId(const QSRangeSpec&) override { return {}; }
    void GetStyleSheetForFontSpec(const QSFontSpec&, QSParagraphSpec&, bool) override {}
    void ApplyStyleSheetToParagraphs(const QSStyleSheetID&, const QSRangeSpec&, bool) override {}
    // Both from the installed graphics maker.
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface GetPaintSurface() override { return QSPaintSurface(); }
    bool IsReadOnly() override { return false; }
    bool IsKeyInputBlocked() override { return false; }

    // Nor is it drawn.
    void SuspendDrawing() override { ++mSuspensions; }
    // Suspensions nest: after two suspends and one resume, drawing is still suspended. A resume
    // without a suspend leaves the count at 0, so it can't cancel a later suspend.
    void ResumeDrawing(bool) override { mSuspensions -= mSuspensions > 0 ? 1 : 0; }
    bool IsDrawingSuspended() override { return mSuspensions > 0; }
    QSDrawPrepMgr* GetDrawPrepMgr() override { return nullptr; }
    void SetDrawPrepMgr(QSDrawPrepMgr*) override {}
    void SetMouseListener(QSRozavMouseListener*) override {}
    int GetScaling() override { return mScaling; }
    void SetScaling(int perMille) override { mScaling = perMille; }
    bool AreSmartQuotesOn() override { return false; }
    void SetSmartQuotes(bool) override {}
    int ClearExtraList() override { return 0; }
    void CopyAcceptedDropTypesFrom(const std::vector<std::string>&) override {}
    void SetLineBreakVisible(bool) override {}
    bool IsImageEmbedVisible() override { return true; }

private:
    // In thousandths, so 1000 is full size.
    int mScaling = 1000;
    int mSuspensions = 0;
};

using MemoryTextInterface = MemoryTextOf<QSTextInterface>;

} // namespace qs::test
