// The sentences of an engine text: where the sentence around a position starts and ends. A run
// of three or more periods is an ellipsis and ends no sentence; one or two periods do.
#include "enginetext/text/QSRozavText.h"

#include "text/ranges/QSRangeConstants.h"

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

// The run of periods around the index, as [first, last].
std::pair<int, int> PeriodRun(const std::u16string& text, int index) {
    int first = index;
    int last = index;
    while (first > 0 && text[static_cast<size_t>(first - 1)] == u'.')
        --first;
    while (last + 1 < static_cast<int>(text.size()) && text[static_cast<size_t>(last + 1)] == u'.')
        ++last;
    return {first, last};
}

constexpr int kEllipsisPeriods = 3;

bool IsEllipsis(const std::pair<int, int>& run) {
    return run.second - run.first + 1 >= kEllipsisPeriods;
}

// Past the sentence end characters and blanks from the index on.
int SkipTrailing(const std::u16string& text, int index) {
    while (index < static_cast<int>(text.size()) &&
           (IsSentenceEnd(text[static_cast<size_t>(index)]) ||
            IsBlank(text[static_cast<size_t>(index)])))
        ++index;
    return index;
}

} // namespace

int QSRozavText::FindSentenceStart(int position) {
    const std::u16string text = GetText16(qs::textinterface::range::DOCUMENT, 0);
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return 0;
    int at = std::clamp(position, 0, length - 1);
    while (at > 0 && IsBlank(text[static_cast<size_t>(at)]))
        --at;
    while (at > 0 && IsSentenceEnd(text[static_cast<size_t>(at)]))
        --at;
    for (int i = at; i >= 0; --i) {
        const char16_t unit = text[static_cast<size_t>(i)];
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

int QSRozavText::FindSentenceEnd(int position) {
    const std::u16string text = GetText16(qs::textinterface::range::DOCUMENT, 0);
    const int length = static_cast<int>(text.size());
    int at = std::clamp(position, 0, length);
    if (at < length &&
        (text[static_cast<size_t>(at)] == u'.' || text[static_cast<size_t>(at)] == u' '))
        at = FindSentenceStart(at);
    for (int i = at; i < length; ++i) {
        const char16_t unit = text[static_cast<size_t>(i)];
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

QSSentence QSRozavText::GetSentence(const QSPositionSpec& position, int options) {
    const int start = FindSentenceStart(ResolvePosition(position));
    const int end = FindSentenceEnd(start);
    return QSSentence(GetText(QSRangeSpec(start, end), options), start);
}
