// A small text held in memory that answers the range queries the way an engine text
// does, so that range specifications can be resolved without the engine.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qs::test {

// Paragraphs end at a return; lines end at a return or line feed, or after mWrapWidth
// units; words are runs of letters and digits. Laid out on a grid of one unit per
// character and one row per line, which is what GetOffsetAtPoint reads.
class MemoryText : public QSRangeSpecAccessor {
public:
    explicit MemoryText(std::string_view ascii = {}) : mText(ascii.begin(), ascii.end()) {}
    explicit MemoryText(std::u16string text) : mText(std::move(text)) {}

    int Length() const { return int(mText.size()); }
    const std::u16string& Text() const { return mText; }

    void Select(int start, int end, bool flag = false) { mSelection = {start, end, flag}; }
    // Replaces [start, end), clamped to the text, and leaves a caret after the new text.
    void Replace(int start, int end, const std::u16string& text) {
        const int from = Clamp(start);
        const int to = std::clamp(end, from, Length());
        mText.replace(from, to - from, text);
        mSelection = {from + int(text.size()), from + int(text.size())};
    }
    void SetAnchor(int anchor) { mAnchor = anchor; }
    void SetPageStarts(std::vector<int> starts) { mPageStarts = std::move(starts); }
    void SetVisibleRect(const QSGenericRect<int>& rect) { mVisibleRect = rect; }
    void SetWrapWidth(int width) { mWrapWidth = width; }

    QSGenericRange<int> GetParagraphRange(int offset) override {
        const int at = Clamp(offset);
        int start = at;
        while (start > 0 && mText[start - 1] != u'\r')
            --start;
        int end = at;
        while (end < Length() && mText[end] != u'\r')
            ++end;
        if (end < Length())
            ++end;
        return {start, end};
    }

    QSGenericRange<int> GetWordRange(int offset) override {
        int at = Clamp(offset);
        if (!IsWordUnit(at) && IsWordUnit(at - 1))
            --at;
        if (!IsWordUnit(at))
            return {at, at};
        int start = at;
        while (IsWordUnit(start - 1))
            --start;
        int end = at;
        while (IsWordUnit(end))
            ++end;
        return {start, end};
    }

    QSGenericRange<int> GetLineRange(int offset) override {
        for (const QSGenericRange<int>& line : Lines())
            if (offset < line.end || line.end == Length())
                return line;
        return {Length(), Length()};
    }

    QSGenericRange<int> GetPageRange(int page) override {
        if (page < 0 || page >= int(mPageStarts.size()))
            return {};
        const int end = page + 1 < int(mPageStarts.size()) ? mPageStarts[page + 1] : Length();
        return {mPageStarts[page], end};
    }

    QSGenericRange<int> GetSelection() override { return mSelection; }
    QSGenericRange<int> GetDocumentRange() override { return {0, Length()}; }
    int GetPosition(const QSPositionSpec& position) override { return position.Resolve(*this); }

    int GetOffsetAtPoint(const QSGenericPoint<int>& point) override {
        const std::vector<QSGenericRange<int>> lines = Lines();
        if (point.y < 0)
            return 0;
        if (point.y >= int(lines.size()))
            return Length();
        const QSGenericRange<int>& line = lines[point.y];
        return std::clamp(line.start + point.x, line.start, line.end);
    }

    int GetAnchor() override { return mAnchor; }

    QSGenericRange<int> GetVisibleRange() override {
        return GetRange(QSRectangleRangeSpec(mVisibleRect));
    }

    std::uint16_t GetCharacterAt(int offset) override {
        return offset >= 0 && offset < Length() ? mText[offset] : 0;
    }

private:
    int Clamp(int offset) const { return std::clamp(offset, 0, Length()); }

    bool IsWordUnit(int offset) const {
        return offset >= 0 && offset < Length() && std::iswalnum(mText[offset]);
    }

    // Every line, the last one possibly empty, each ending after its break.
    std::vector<QSGenericRange<int>> Lines() const {
        std::vector<QSGenericRange<int>> lines;
        int start = 0;
        for (int i = 0; i < Length(); ++i) {
            const bool hardBreak = mText[i] == u'\r' || mText[i] == u'\n';
            if (hardBreak || (mWrapWidth > 0 && i + 1 - start == mWrapWidth)) {
                lines.push_back({start, i + 1});
                start = i + 1;
            }
        }
        const bool endsWithBreak = Length() > 0 && (mText.back() == u'\r' || mText.back() == u'\n');
        if (start < Length() || lines.empty() || endsWithBreak)
            lines.push_back({start, Length()});
        return lines;
    }

    std::u16string mText;
    QSGenericRange<int> mSelection{0, 0};
    int mAnchor = -1;
    std::vector<int> mPageStarts;
    QSGenericRect<int> mVisibleRect;
    int mWrapWidth = 0;
};

} // namespace qs::test

// Readable failures for the range values.
template <typename T> void PrintTo(const QSGenericRange<T>& r, std::ostream* os) {
    *os << "(" << r.start << ", " << r.end << (r.flag ? ", flag)" : ")");
}
