/*
 * Cuts a scene heading into intro, location and time of day by two separators and two lists of
 * names. Split does the work for both constructors: it takes the intro off the front at the first
 * separator character, leaves the rest in mLocation, and then cuts the time off the end of that
 * rest. Text goes through CharactersOf first, so the helpers that trim and search handle whole
 * pieces. Those pieces are views into the string they were cut from, so that string has to outlive
 * them.
 */
#include "script/scenes/QSSceneDynamicSceneHeading.h"

#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

// One character of a UTF-8 text: the bytes of one code point, or a single byte that starts no
// well-formed sequence, so that damaged text is still cut into whole pieces.
using Characters = std::vector<std::string_view>;

// A sequence cut off by the end of the text falls apart into single bytes: a closing E2 82 counts
// as two pieces, since E2 asks for three bytes.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // This has to come before the loop below, which reads the following bytes without checking the
    // size.
    if (at + length > text.size())
        return 1;
    for (size_t n = 1; n < length; ++n)
        if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// Each step moves on by at least one byte, so the loop ends on damaged text too. The pieces lie
// end to end in the text, which Join and FindLast rely on.
Characters CharactersOf(std::string_view text) {
    Characters characters;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool Contains(const Characters& set, std::string_view character) {
    return std::find(set.begin(), set.end(), character) != set.end();
}

const Characters& WhiteSpace() {
    static const Characters whiteSpace = {"\t", "\r", " "};
    return whiteSpace;
}

// The characters [from, to) joined again.
std::string Join(const Characters& characters, size_t from, size_t to) {
    // This also keeps characters[to - 1] from being read when the list is empty.
    if (from >= to)
        return {};
    // Copying from the first piece to the last works only for neighbours in one string. A list put
    // together from several strings, as timeSet in Split is, must not be joined.
    const char* start = characters[from].data();
    const char* end = characters[to - 1].data() + characters[to - 1].size();
    return std::string(start, end);
}

std::string TrimRight(const std::string& text, const Characters& set) {
    const Characters characters = CharactersOf(text);
    size_t end = characters.size();
    while (end > 0 && Contains(set, characters[end - 1]))
        --end;
    return Join(characters, 0, end);
}

std::string Trim(const std::string& text, const Characters& set) {
    const Characters characters = CharactersOf(text);
    size_t start = 0;
    size_t end = characters.size();
    while (start < end && Contains(set, characters[start]))
        ++start;
    while (end > start && Contains(set, characters[end - 1]))
        --end;
    return Join(characters, start, end);
}

// A letter or digit: an ASCII one, or any other character of more than one byte that is not
// one of the separator's own.
bool StartsWord(std::string_view character, const Characters& separator) {
    if (character.size() > 1)
        return !Contains(separator, character);
    return std::isalnum(static_cast<unsigned char>(character.front())) != 0;
}

// Brings a list entry into the form a heading part is compared with. Split does not upper-case the
// heading part, so a heading's "day" equals no entry.
std::string UpperTrimmed(const std::string& name, const Characters& set) {
    std::string upper = name;
    QSStringUtils::ToUpper(upper);
    return Trim(upper, set);
}

// The byte offset of the last whole-character occurrence of the text; the end for an empty
// text; npos when there is none.
size_t FindLast(const std::string& haystack, const std::string& text) {
    if (text.empty())
        return haystack.size();
    if (text.size() > haystack.size())
        return std::string::npos;
    const Characters characters = CharactersOf(haystack);
    std::vector<size_t> boundaries;
    size_t at = 0;
    for (const std::string_view character : characters) {
        boundaries.push_back(at);
        at += character.size();
    }
    boundaries.push_back(at);
    // Both ends of a match must be boundaries, so bytes inside a longer character never count. In
    // "HOUSE - DAY" the text "-" is found at 6.
    for (auto start = boundaries.rbegin(); start != boundaries.rend(); ++start) {
        const size_t end = *start + text.size();
        if (end <= haystack.size() && haystack.compare(*start, text.size(), text) == 0 &&
            std::binary_search(boundaries.begin(), boundaries.end(), end))
            return *start;
    }
    return std::string::npos;
}

} // namespace

// The lists are reached through the script's text, so without one there is nothing to split by and
// Split is not run.
QSSceneDynamicSceneHeading::QSSceneDynamicSceneHeading(const QSScene& scene, QSScript& script)
    : mSPText(script.GetSPText().get()) {
    if (mSPText != nullptr)
        Split(scene.GetSceneHeading(), mSPText->GetTextData().GetRavuzArazLists());
}

QSSceneDynamicSceneHeading::QSSceneDynamicSceneHeading(const std::string& heading,
                                                       const QSRavuzArazLists& lists) {
    Split(heading, lists);
}

void QSSceneDynamicSceneHeading::Split(const std::string& heading, const QSRavuzArazLists& lists) {
    const std::string& introSeparator = lists.mSceneIntroSeparator;
    // Kept in a named variable because introSet holds views into it. Without the trimming, the
    // blank of a separator such as ". " would itself end the intro at the heading's first space.
    const std::string trimmedIntro = Trim(introSeparator, WhiteSpace());
    const Characters introSet = CharactersOf(trimmedIntro);
    const Characters characters = CharactersOf(heading);
    const auto first = std::find_if(characters.begin(), characters.end(),
                                    [&](std::string_view c) { return Contains(introSet, c); });
    if (introSet.empty() || first == characters.end()) {
        mLocation = heading;
    } else {
        const auto p = static_cast<size_t>(first - characters.begin());
        mIntro = Join(characters, 0, p);
        // The separator's length is skipped from its first character, but never into the
        // location's first word: "INT.HOUSE" keeps HOUSE whole.
        const size_t limit =
            std::min(p + CharactersOf(introSeparator).size(), characters.size());
        // With ". " as separator, "INT. HOUSE - DAY" has p 3 and limit 5, so s passes the blank
        // and the location starts out as "HOUSE - DAY".
        size_t s = p + 1;
        while (s < limit && !StartsWord(characters[s], introSet))
            ++s;
        if (s < characters.size())
            mLocation = Join(characters, s, characters.size());
    }

    const std::string& timeSeparator = lists.mTimeOfDaySeparator;
    const Characters separatorSet = CharactersOf(timeSeparator);
    const std::string trimmedTime = Trim(timeSeparator, WhiteSpace());
    Characters timeSet = CharactersOf(trimmedTime);
    // The blanks are added so that one trim takes both the separator and the space around it off
    // the time.
    timeSet.insert(timeSet.end(), WhiteSpace().begin(), WhiteSpace().end());

    const size_t q = FindLast(mLocation, trimmedTime);
    if (q == std::string::npos) {
        mLocation = TrimRight(mLocation, separatorSet);
        return;
    }
    // With " - " as separator, "HOUSE - DAY" gives q 6, and "- DAY" is trimmed to "DAY". A
    // separator of blanks only puts q at the end, which leaves the time empty.
    const std::string candidate = Trim(mLocation.substr(q), timeSet);
    const bool knownTime =
        std::any_of(lists.mTimesOfDay.begin(), lists.mTimesOfDay.end(), [&](const auto& entry) {
            return UpperTrimmed(entry.GetName(), timeSet) == candidate;
        });
    // A listed location may contain the separator itself. With "-" as the trimmed separator,
    // "DRIVE-IN" would split into "DRIVE" and "IN"; since "IN" is no listed time and "DRIVE-IN" is
    // a listed location, it stays whole. A listed time is split off even when the whole text is
    // also a listed location.
    if (!knownTime &&
        std::any_of(lists.mLocations.begin(), lists.mLocations.end(), [&](const auto& entry) {
            return UpperTrimmed(entry.GetName(), timeSet) == mLocation;
        })) {
        mLocation = TrimRight(mLocation, separatorSet);
        return;
    }
    mTime = candidate;
    mLocation = TrimRight(mLocation.substr(0, q), separatorSet);
}
