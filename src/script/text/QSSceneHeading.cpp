/*
 * Cuts a scene heading into intro, location and time of day, kept as index pairs into the
 * upper-cased text. Both constructors upper-case first and parse second, because separators and
 * some list entries are compared by exact character. Parse settles a heading that is still a
 * fragment of one list entry, and ParseParts cuts the others by separators and lists. The part
 * queries only read the resulting bounds. The static Extract functions work on plain strings and
 * use neither the bounds nor the lists.
 */
#include "script/text/QSSceneHeading.h"

#include "script/text/QSSPText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Text = QSTextElement::Text;
using List = std::vector<QSRavuzArazListItem>;

// ParseParts binds references to this when there is no script text, so it has to outlive that
// call.
const List kNoList;

char16_t AsciiUpper(unsigned short unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - (u'a' - u'A')) : unit;
}

// Whether b stands in a at the index; a may go on after it. Testing the size against the index
// first keeps the unsigned subtraction from wrapping.
bool EqualsAsciiNoCase(const Text& a, size_t at, const Text& b) {
    if (a.size() < at || a.size() - at < b.size())
        return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (AsciiUpper(a[at + i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

// Whether the text is part of the entry, ignoring ASCII case: a writer still typing it. An empty
// text is part of every entry but an empty one.
bool OccursWithin(const Text& text, const Text& entry) {
    for (size_t at = 0; at < entry.size(); ++at)
        if (EqualsAsciiNoCase(entry, at, text))
            return true;
    return false;
}

const Text& Entry(const QSRavuzArazListItem& item) {
    return item.GetText16();
}

bool OccursWithinAny(const Text& text, const List& list) {
    return std::any_of(list.begin(), list.end(), [&text](const QSRavuzArazListItem& item) {
        return OccursWithin(text, Entry(item));
    });
}

// Whether the rest is empty or found, as it is, inside the separator: the writer is typing it.
bool IsSeparatorBegun(const Text& rest, const Text& separator) {
    // With " - " as the separator, " ", " -" and the whole " - " count as begun, but " - D" does
    // not.
    return rest.empty() || separator.find(rest) != Text::npos;
}

bool IsBlank(unsigned short unit) {
    return unit == u'\t' || unit == u'\r' || unit == u' ';
}

// Plain range tests also take UTF-8 bytes above 127, for which std::isalnum has no defined result
// when char is negative.
bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text from its first ASCII letter or digit; empty without one.
std::string FromFirstAlphanumeric(const std::string& text) {
    const auto first = std::find_if(text.begin(), text.end(), IsAsciiAlphanumeric);
    return std::string(first, text.end());
}

} // namespace

QSSceneHeading::QSSceneHeading(QSSPText& text) : QSTextElement(text) {
    QSStringUtils::ToUpper(mText);
    Parse();
}

QSSceneHeading::QSSceneHeading(const QSSPText* text, Text heading)
    : QSTextElement(text, std::move(heading)) {
    QSStringUtils::ToUpper(mText);
    Parse();
}

// The lists are tried in a fixed order, so a fragment found in both an intro and a location is an
// intro. "IN" lies inside "INT." and sets every bound but the intro's start to 2, leaving the
// location and time empty.
void QSSceneHeading::Parse() {
    const QSRavuzArazLists* lists =
        mScriptText ? &mScriptText->GetTextData().GetRavuzArazLists() : nullptr;
    const int n = GetLength();
    // The writer is typing an intro, a location or a time of day of the lists.
    if (lists != nullptr && OccursWithinAny(mText, lists->mSceneIntros)) {
        mIntroEnd = mLocationStart = mLocationEnd = mTimeStart = mTimeEnd = n;
        return;
    }
    if (lists != nullptr && OccursWithinAny(mText, lists->mLocations)) {
        // The location's start stays 0, so the whole text is location and the time is empty at its
        // end.
        mLocationEnd = mTimeStart = mTimeEnd = n;
        return;
    }
    if (lists != nullptr && OccursWithinAny(mText, lists->mTimesOfDay)) {
        mTimeStart = 0;
        mTimeEnd = n;
        return;
    }
    ParseParts();
}

// Traced for "INT. KITCHEN - DAY" with the separators " " and " - ": the first blank, at 4, ends
// the intro and starts the location at 5; the last " - ", at 12, ends the location, and the time
// runs from 15 to 18. The bounds must still be 0 on entry, as 0 marks an end not yet found.
void QSSceneHeading::ParseParts() {
    const QSRavuzArazLists* lists =
        mScriptText ? &mScriptText->GetTextData().GetRavuzArazLists() : nullptr;
    const List& intros = lists ? lists->mSceneIntros : kNoList;
    const List& locations = lists ? lists->mLocations : kNoList;
    const Text introSeparator = QSStringUtils::ToUTF16(lists ? lists->mSceneIntroSeparator : "");
    const Text timeSeparator = QSStringUtils::ToUTF16(lists ? lists->mTimeOfDaySeparator : "");
    const int n = GetLength();

    // The intro by its separator; an empty separator stands at the start.
    const size_t separator = introSeparator.empty() ? 0 : mText.find(introSeparator);
    if (separator != Text::npos) {
        mIntroEnd = static_cast<int>(separator);
        mLocationStart = static_cast<int>(separator + introSeparator.size());
    }

    // The intro by the list, while the writer may be typing the separator after it.
    if (mIntroEnd == 0) {
        // Only the first intro that opens the heading is tried. When more than a begun separator
        // follows it, the intro's end goes back to 0 and the location keeps the start it had.
        for (const QSRavuzArazListItem& item : intros) {
            Text intro = Entry(item);
            QSStringUtils::ToUpper(intro);
            if (mText.compare(0, intro.size(), intro) != 0 || mText.size() < intro.size())
                continue;
            mIntroEnd = static_cast<int>(intro.size());
            if (IsSeparatorBegun(mText.substr(intro.size()), introSeparator))
                mLocationStart = mLocationEnd = n;
            else
                mIntroEnd = 0;
            break;
        }
    }

    // The location: one of the list's being typed, one of the list followed by the start of the
    // time separator, else up to the last time separator.
    mTimeStart = mTimeEnd = n;
    const Text rest = mText.substr(static_cast<size_t>(mLocationStart));
    if (OccursWithinAny(rest, locations)) {
        mLocationEnd = mTimeStart = n;
    } else {
        for (const QSRavuzArazListItem& item : locations) {
            const Text& location = Entry(item);
            if (!EqualsAsciiNoCase(mText, static_cast<size_t>(mLocationStart), location))
                continue;
            const size_t after = static_cast<size_t>(mLocationStart) + location.size();
            if (!IsSeparatorBegun(mText.substr(after), timeSeparator))
                continue;
            // With KITCHEN in the list, "INT. KITCHEN -" ends the location at 12 and puts an empty
            // time at 14, so the dash does not become part of the location.
            mLocationEnd = static_cast<int>(after);
            mTimeStart = n;
            break;
        }
        if (mLocationEnd == 0) {
            // Searching from the end keeps "HOUSE - KITCHEN" whole in "INT. HOUSE - KITCHEN -
            // DAY". An empty separator is found at n and leaves no time; one found before the
            // location's start is not counted.
            const size_t last = mText.rfind(timeSeparator);
            if (last == Text::npos || static_cast<int>(last) < mLocationStart) {
                mLocationEnd = mTimeStart = n;
            } else {
                mLocationEnd = static_cast<int>(last);
                mTimeStart = static_cast<int>(last + timeSeparator.size());
            }
        }
    }

    // Without a time of day, a location of the list as it is written ends where it does, unless
    // more than the start of a time separator follows it.
    if (mTimeEnd > mTimeStart)
        return;
    for (const QSRavuzArazListItem& item : locations) {
        const Text& location = Entry(item);
        if (mText.compare(static_cast<size_t>(mLocationStart), location.size(), location) == 0 &&
            mText.size() - static_cast<size_t>(mLocationStart) >= location.size()) {
            mLocationEnd = mLocationStart + static_cast<int>(location.size());
            break;
        }
    }
    // "INT. KITCHEN STOVE" was just cut at 12 by KITCHEN, but " STOVE" does not begin a separator,
    // so the location takes the rest too. In "INT. KITCHEN - " the end stays at 12.
    if (mLocationEnd < n &&
        !IsSeparatorBegun(mText.substr(static_cast<size_t>(mLocationEnd)), timeSeparator))
        mLocationEnd = n;
}

bool QSSceneHeading::IsAtPartEnd(int position) const {
    return mTimeEnd <= mTimeStart && (position == mLocationEnd || position == mTimeStart);
}

// In the heading traced at ParseParts, 0 to 4 is intro, 5 to 12 location and 13 onward time of
// day, so a position inside the time separator already counts as time.
int QSSceneHeading::GetPartAt(int position) const {
    if (position <= mIntroEnd)
        return kSceneIntro;
    if (position > mLocationEnd)
        return kTimeOfDay;
    return kLocation;
}

int QSSceneHeading::GetPartEnd(int position, bool keepTrailingSpaces) const {
    const int end = position <= mIntroEnd      ? mIntroEnd
                    : position <= mLocationEnd ? mLocationEnd
                                               : GetLength();
    return keepTrailingSpaces ? end : SkipTrailingSpaces(end);
}

// At the location's very start, or while the location is empty, the next part is still the
// location.
int QSSceneHeading::GetNextPart(int position) const {
    return mLocationStart < position && mLocationEnd > mLocationStart ? kTimeOfDay : kLocation;
}

QSTextElement::Text QSSceneHeading::GetIntro() const {
    return mText.substr(static_cast<size_t>(mIntroStart),
                        static_cast<size_t>(std::max(mIntroEnd - mIntroStart, 0)));
}

QSTextElement::Text QSSceneHeading::GetLocation() const {
    int start = mLocationStart;
    while (start < mLocationEnd && IsBlank(mText[static_cast<size_t>(start)]))
        ++start;
    // The floor of 0 matters because a negative length cast to size_t would take the rest of the
    // text.
    return mText.substr(static_cast<size_t>(start),
                        static_cast<size_t>(std::max(mLocationEnd - start, 0)));
}

QSTextElement::Text QSSceneHeading::GetTimeOfDay() const {
    return mText.substr(static_cast<size_t>(mTimeStart),
                        static_cast<size_t>(std::max(mTimeEnd - mTimeStart, 0)));
}

// With the location ending at 12 and " - " as the time separator, position 13 gives "- " and 15
// gives nothing. Where the location is empty and both gaps touch, the intro separator is answered.
QSTextElement::Text QSSceneHeading::GetSeparatorRemainder(int position, const Text& introSeparator,
                                                          const Text& timeOfDaySeparator) const {
    const auto from = [](const Text& separator, int index) {
        return static_cast<size_t>(index) < separator.size()
                   ? separator.substr(static_cast<size_t>(index))
                   : Text();
    };
    if (mIntroEnd <= position && position <= mLocationStart)
        return from(introSeparator, position - mIntroEnd);
    if (mLocationEnd <= position && position <= mTimeStart)
        return from(timeOfDaySeparator, position - mLocationEnd);
    return {};
}

// Counts blanks alone, while GetLocation also passes over tabs and returns. A location of nothing
// but blanks is covered whole by this range and by the trailing one.
QSGenericRange<int> QSSceneHeading::GetLocationLeadingSpaces() const {
    int end = mLocationStart;
    while (end < mLocationEnd && mText[static_cast<size_t>(end)] == u' ')
        ++end;
    return QSGenericRange<int>(mLocationStart, end);
}

QSGenericRange<int> QSSceneHeading::GetLocationTrailingSpaces() const {
    int start = mLocationEnd;
    while (start > mLocationStart && mText[static_cast<size_t>(start - 1)] == u' ')
        --start;
    return QSGenericRange<int>(start, mLocationEnd);
}

// A range without blanks still holds its one position, so the location's start and end count even
// when no blank stands there.
bool QSSceneHeading::IsInLocationSpaces(int position) const {
    const auto within = [position](const QSGenericRange<int>& span) {
        return span.start <= position && position <= span.end;
    };
    return within(GetLocationLeadingSpaces()) || within(GetLocationTrailingSpaces());
}

bool QSSceneHeading::IsOnlySpacesBeforeTime() const {
    for (int at = mIntroEnd; at < mTimeStart && at < GetLength(); ++at)
        if (mText[static_cast<size_t>(at)] != u' ')
            return false;
    return true;
}

// The parts leave out the separators and the location's opening blanks, so the whole texts are
// compared as well.
bool QSSceneHeading::operator==(const QSSceneHeading& other) const {
    return GetIntro() == other.GetIntro() && GetLocation() == other.GetLocation() &&
           GetTimeOfDay() == other.GetTimeOfDay() && mText == other.mText;
}

std::string QSSceneHeading::ExtractIntro(const std::string& text,
                                         const std::string& introSeparator, bool trim) {
    if (introSeparator.empty())
        return {};
    std::string intro = text.substr(0, text.find(introSeparator));
    if (trim) {
        const auto last = std::find_if(intro.rbegin(), intro.rend(), IsAsciiAlphanumeric);
        // The base of the reverse iterator is the place just after the last letter or digit, so
        // "INT." becomes "INT"; a text without one stays as it is.
        if (last != intro.rend())
            intro.erase(last.base(), intro.end());
    }
    return intro;
}

std::string QSSceneHeading::ExtractLocation(const std::string& text,
                                            const std::string& introSeparator,
                                            const std::string& timeOfDaySeparator,
                                            bool trimTrailing) {
    if (introSeparator.empty())
        return {};
    const size_t separator = text.find(introSeparator);
    if (separator == std::string::npos || separator == 0)
        return {};
    // The cut starts at the separator itself, and the search for a letter or digit passes over its
    // blanks and punctuation: " KITCHEN - DAY" becomes "KITCHEN - DAY", and cutting at the last "
    // - " leaves "KITCHEN".
    std::string location = FromFirstAlphanumeric(text.substr(separator));
    if (!timeOfDaySeparator.empty()) {
        const size_t time = location.rfind(timeOfDaySeparator);
        if (time != std::string::npos)
            location.erase(time);
    }
    return trimTrailing ? TrimText(location, true) : location;
}

std::string QSSceneHeading::ExtractTimeOfDay(const std::string& text,
                                             const std::string& timeOfDaySeparator) {
    if (timeOfDaySeparator.empty())
        return {};
    // Takes the last separator, as ExtractLocation does, so "INT. HOUSE - KITCHEN - DAY" gives
    // "DAY".
    const size_t separator = text.rfind(timeOfDaySeparator);
    if (separator == std::string::npos)
        return {};
    return FromFirstAlphanumeric(text.substr(separator));
}
