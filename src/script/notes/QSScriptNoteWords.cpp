/*
 * Finds a word in UTF-16 text and replaces it, either in a plain UTF-8 string or in place in a
 * styled text. Both ways straighten the quotes, let FindWords collect the match offsets and take
 * each replacement from ReplacementFor. Offsets count UTF-16 units, and straightening swaps one
 * unit for one, so they hold for the unstraightened text too.
 */
#include "script/notes/QSScriptNoteWords.h"

#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSRozavText.h"

#include <cwctype>
#include <vector>

namespace {

std::u16string Straightened(std::u16string text) {
    for (char16_t& unit : text) {
        if (unit == u'\u2018' || unit == u'\u2019')
            unit = u'\'';
        else if (unit == u'\u201C' || unit == u'\u201D')
            unit = u'"';
    }
    return text;
}

char16_t Folded(char16_t unit) {
    return static_cast<char16_t>(QSStringUtils::ToLower(static_cast<unsigned short>(unit)));
}

// Every unit from 0x80 up counts as part of a word, so an accented letter does not end one. A
// curly apostrophe would count too, which is why texts are straightened before the search.
bool IsWordUnit(char16_t unit) {
    return unit >= 0x80 || std::iswalnum(static_cast<wint_t>(unit)) || unit == u'_';
}

// A unit that lower-casing leaves unchanged does not count as a capital.
bool IsUpperUnit(char16_t unit) {
    return QSStringUtils::IsUpper(static_cast<unsigned short>(unit)) && Folded(unit) != unit;
}

std::string ToUTF8(const std::u16string& text) {
    return QSStringUtils::FromUTF16(reinterpret_cast<const unsigned short*>(text.data()),
                                    static_cast<int>(text.size()));
}

// The starts of the whole-word matches of the word in the text, in order.
std::vector<std::size_t> FindWords(const std::u16string& text, const std::u16string& word) {
    std::vector<std::size_t> found;
    // An empty word would match without moving the offset on, and the loop below would never end.
    if (word.empty() || word.size() > text.size())
        return found;
    for (std::size_t at = 0; at + word.size() <= text.size();) {
        bool same = true;
        for (std::size_t n = 0; n < word.size() && same; ++n)
            same = Folded(text[at + n]) == Folded(word[n]);
        const bool wordBefore = at > 0 && IsWordUnit(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool wordAfter = end < text.size() && IsWordUnit(text[end]);
        if (same && !wordBefore && !wordAfter) {
            found.push_back(at);
            at = end;
        } else {
            ++at;
        }
    }
    return found;
}

// In capitals where the found text starts with two capitals.
std::u16string ReplacementFor(const std::u16string& text, std::size_t at,
                              const std::u16string& replacement) {
    // With Tom as the replacement, a found BOB becomes TOM, while Bob and bob both become Tom.
    if (at + 1 < text.size() && IsUpperUnit(text[at]) && IsUpperUnit(text[at + 1])) {
        std::u16string upper = replacement;
        for (char16_t& unit : upper)
            unit = static_cast<char16_t>(QSStringUtils::ToUpper(static_cast<unsigned short>(unit)));
        return upper;
    }
    return replacement;
}

} // namespace

namespace QSScriptNoteWords {

std::string ReplaceWords(const std::string& text, const std::string& word,
                         const std::string& replacement) {
    const std::u16string source = Straightened(QSStringUtils::ToU16String(text));
    const std::u16string target = Straightened(QSStringUtils::ToU16String(word));
    const std::u16string with = QSStringUtils::ToU16String(replacement);
    std::u16string result;
    std::size_t copied = 0;
    // Replacing Bob with Tom in "Bob met BOB" finds matches at 0 and 8; copied moves to 3, then to
    // 11, and the result is "Tom met TOM".
    for (const std::size_t at : FindWords(source, target)) {
        result.append(source, copied, at - copied);
        result += ReplacementFor(source, at, with);
        copied = at + target.size();
    }
    result.append(source, copied, std::u16string::npos);
    return ToUTF8(result);
}

// Writes only the matched ranges, so curly quotes elsewhere in the text stay, unlike in
// ReplaceWords.
int ReplaceWordsInText(QSRozavText& text, const std::string& word, const std::string& replacement) {
    const int length = text.GetTextLength();
    const std::u16string source = Straightened(text.GetText16(QSRangeSpec(0, length), 0));
    const std::u16string target = Straightened(QSStringUtils::ToU16String(word));
    const std::u16string with = QSStringUtils::ToU16String(replacement);
    const std::vector<std::size_t> found = FindWords(source, target);
    // From the last match back, so that the offsets before each stay true.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const int start = static_cast<int>(*it);
        text.InsertText16(ReplacementFor(source, *it, with),
                          QSRangeSpec(start, start + static_cast<int>(target.size())), true, false);
    }
    return static_cast<int>(found.size());
}

bool LessFolded(const std::string& a, const std::string& b) {
    const int order = QSStringUtils::CompareNoCase(a, b);
    // Strings that differ only in case still get a fixed order, Bob before bob, so that a sorted
    // set keeps both.
    return order != 0 ? order < 0 : a < b;
}

} // namespace QSScriptNoteWords
