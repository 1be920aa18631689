// The sentences of an engine text: where the sentence around a position starts and ends. A run
// of three or more periods is an ellipsis and ends no sentence; one or two periods do.
#include "enginetext/text/QSRozavTextEditing.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

bool IsSentenceEnd(char16_t unit) {
    return unit == u'.' || unit == u'!' || unit == u'?';
}

bool IsBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

bool IsBlank(char16_t unit) {
    return unit == u' ' || IsBreak(unit);
}

// The text's units around a position, read by whole paragraphs as the search reaches them: a
// sentence search seldom leaves the paragraph it starts in.
class ParagraphWindow {
public:
    ParagraphWindow(QSRozavText& text, int position)
        : mText(text), mLength(text.GetTextLength()) {
        if (mLength > 0)
            Read(std::clamp(position, 0, mLength - 1));
    }

    int GetLength() const { return mLength; }

    // The unit at an index within [0, GetLength()).
    char16_t At(int index) {
        if (index < mFrom || index >= mTo)
            Read(index);
        return mUnits[static_cast<size_t>(index - mFrom)];
    }

private:
    // Widens the window to the paragraphs that hold the index, by at least its own size, so
    // that a long run of empty paragraphs is not read one at a time.
    void Read(int index) {
        const int size = mTo - mFrom;
        int from = mFrom;
        int to = mTo;
        if (size == 0) {
            const QSGenericRange<int> paragraph = mText.GetParagraphRange(index);
            from = paragraph.start;
            to = paragraph.end;
        } else if (index < mFrom) {
            from = mText.GetParagraphRange(std::max(std::min(index, mFrom - size), 0)).start;
        } else {
            to = mText.GetParagraphRange(std::min(std::max(index, mTo + size), mLength - 1)).end;
        }
        from = std::clamp(std::min(from, index), 0, mLength);
        to = std::clamp(std::max(to, index + 1), from, mLength);
        if (size == 0) {
            mUnits = mText.GetText16(QSRangeSpec(from, to), 0);
        } else if (from < mFrom) {
            mUnits.insert(0, mText.GetText16(QSRangeSpec(from, mFrom), 0));
        } else {
            mUnits.append(mText.GetText16(QSRangeSpec(mTo, to), 0));
        }
        mFrom = from;
        mTo = to;
    }

    QSRozavText& mText;
    const int mLength;
    int mFrom = 0;
    int mTo = 0;
    std::u16string mUnits;
};

// The run of periods around the index, as [first, last].
std::pair<int, int> PeriodRun(ParagraphWindow& text, int index) {
    int first = index;
    int last = index;
    while (first > 0 && text.At(first - 1) == u'.')
        --first;
    while (last + 1 < text.GetLength() && text.At(last + 1) == u'.')
        ++last;
    return {first, last};
}

constexpr int kEllipsisPeriods = 3;

bool IsEllipsis(const std::pair<int, int>& run) {
    return run.second - run.first + 1 >= kEllipsisPeriods;
}

// Past the sentence end characters and blanks from the index on.
int SkipTrailing(ParagraphWindow& text, int index) {
    while (index < text.GetLength() && (IsSentenceEnd(text.At(index)) || IsBlank(text.At(index))))
        ++index;
    return index;
}

int FindSentenceStartIn(ParagraphWindow& text, int position) {
    const int length = text.GetLength();
    if (length == 0)
        return 0;
    int at = std::clamp(position, 0, length - 1);
    while (at > 0 && IsBlank(text.At(at)))
        --at;
    while (at > 0 && IsSentenceEnd(text.At(at)))
        --at;
    for (int i = at; i >= 0; --i) {
        const char16_t unit = text.At(i);
        if (unit == u'.') {
            const std::pair<int, int> run = PeriodRun(text, i);
            if (IsEllipsis(run)) {
                i = run.first;
                continue;
            }
        }
        if (IsSentenceEnd(unit) || IsBreak(unit))
            return SkipTrailing(text, i + 1);
    }
    return 0;
}

} // namespace

int QSRozavTextEditing::FindSentenceStart(int position) {
    ParagraphWindow text(mText, position);
    return FindSentenceStartIn(text, position);
}

int QSRozavTextEditing::FindSentenceEnd(int position) {
    ParagraphWindow text(mText, position);
    const int length = text.GetLength();
    int at = std::clamp(position, 0, length);
    if (at < length && (text.At(at) == u'.' || text.At(at) == u' '))
        at = FindSentenceStartIn(text, at);
    for (int i = at; i < length; ++i) {
        const char16_t unit = text.At(i);
        if (unit == u'.') {
            const std::pair<int, int> run = PeriodRun(text, i);
            if (IsEllipsis(run)) {
                i = run.second;
                continue;
            }
        }
        if (IsSentenceEnd(unit) || IsBreak(unit))
            return SkipTrailing(text, i + 1);
    }
    return length;
}

QSSentence QSRozavTextEditing::GetSentence(const QSPositionSpec& position, int options) {
    const int start = FindSentenceStart(mText.ResolvePosition(position));
    const int end = FindSentenceEnd(start);
    return QSSentence(mText.GetText(QSRangeSpec(start, end), options), start);
}
