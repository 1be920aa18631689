/*
 * Turns engine UTF-16 text into UTF-8 and back, and changes case or replaces text in place. The
 * range functions clamp their indices, then pass one pointer pair to a single case loop, which
 * decides word and sentence starts and leaves each unit's mapping to MapCharCase16. No state is
 * kept between calls, so every conversion begins as if at a word and sentence start.
 */
#include "enginetext/bridge/QSUTF16Text.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

bool IsSentenceEnd(char16_t unit) {
    return unit == u'.' || unit == u'!' || unit == u'?';
}

// Any negative end means the end of the text, and an end before first gives an empty range: with
// length 5, first 3 and end 1, both bounds become 3 and nothing changes.
void ConvertRange(std::u16string& text, QSStringUtils::CaseMode mode, int first, int end) {
    const int length = static_cast<int>(text.size());
    const int from = std::clamp(first, 0, length);
    const int to = end < 0 ? length : std::clamp(end, from, length);
    ConvertCase16(mode, text.data() + from, text.data() + to);
}

} // namespace

std::u16string ToU16String(const std::string& text) {
    return QSStringUtils::ToU16String(text);
}

std::string ToUtf8String(const std::u16string& text) {
    const size_t end = text.find(u'\0');
    if (end == std::u16string::npos)
        return QSStringUtils::FromU16String(text);
    return QSStringUtils::FromU16String(text.substr(0, end));
}

char16_t MapCharCase16(char16_t unit, QSStringUtils::CaseMode mode, bool wordStart,
                       bool sentenceStart) {
    if (!u_isalpha(unit))
        return unit;
    bool upper = false;
    switch (mode) {
    case QSStringUtils::CaseMode::kTitle:
        upper = wordStart;
        break;
    case QSStringUtils::CaseMode::kLower:
        upper = false;
        break;
    case QSStringUtils::CaseMode::kUpper:
        upper = true;
        break;
    case QSStringUtils::CaseMode::kSentence:
        upper = sentenceStart;
        break;
    default:
        // Swaps the case: a lower-case letter goes up, any other letter goes down.
        upper = u_islower(unit);
        break;
    }
    return upper ? QSStringUtils::ToUpper(unit) : QSStringUtils::ToLower(unit);
}

// In title case "it's ok" becomes "It's Ok": the apostrophe keeps wordStart false, so the s stays
// small, while the space sets it for the o.
void ConvertCase16(QSStringUtils::CaseMode mode, char16_t* first, char16_t* last) {
    bool wordStart = true;
    bool sentenceStart = true;
    for (char16_t* unit = first; unit < last; ++unit) {
        if (IsSentenceEnd(*unit))
            sentenceStart = true;
        // An apostrophe inside a word does not start a new one.
        const bool passedWordStart = (u_isalnum(*unit) || *unit == u'\'') ? wordStart : true;
        *unit = MapCharCase16(*unit, mode, passedWordStart, sentenceStart);
        if (u_isalnum(*unit)) {
            wordStart = false;
            sentenceStart = false;
        } else {
            wordStart = passedWordStart;
        }
    }
}

void UpperCase16(std::u16string& text, int first, int end) {
    ConvertRange(text, QSStringUtils::CaseMode::kUpper, first, end);
}

void LowerCase16(std::u16string& text, int first, int end) {
    ConvertRange(text, QSStringUtils::CaseMode::kLower, first, end);
}

void ReplaceAll16(std::u16string& text, const std::u16string& search,
                  const std::u16string& replacement) {
    if (search.empty() || search == replacement)
        return;
    // One pass from the left, so that a replacement holding the search text cannot make the
    // loop run for ever.
    std::u16string result;
    size_t from = 0;
    for (size_t found = text.find(search); found != std::u16string::npos;
         found = text.find(search, from)) {
        result.append(text, from, found - from);
        result.append(replacement);
        from = found + search.size();
    }
    // Each match moves from past a search text that is not empty, so 0 means no match and the text
    // stays untouched.
    if (from == 0)
        return;
    result.append(text, from, std::u16string::npos);
    text.swap(result);
}
