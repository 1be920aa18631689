// A scene heading split into its intro ("INT."), location and time of day, by the script's
// completion lists and separators; and the same split of heading strings without the lists.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/text/QSTextElement.h"

#include <string>

class QSSceneHeading : public QSTextElement {
public:
    // The paragraph at the selection, upper-cased and split.
    explicit QSSceneHeading(QSSPText& text);
    // The given heading in place of the paragraph; the lists still come from the script text,
    // which may be null for none.
    QSSceneHeading(const QSSPText* text, Text heading);

    // At the location's end, or at the time's start, while the time of day is empty.
    bool IsAtPartEnd(int position) const override;
    int GetPartAt(int position) const override;
    int GetPartEnd(int position, bool keepTrailingSpaces) const override;
    int GetNextPart(int position) const override;

    Text GetIntro() const;
    // Without the tabs, returns and blanks that open it.
    Text GetLocation() const;
    Text GetTimeOfDay() const;
    // What is left to type of the separator the position stands in: the intro separator between
    // the intro and the location, the time-of-day separator between the location and the time;
    // empty elsewhere.
    Text GetSeparatorRemainder(int position, const Text& introSeparator,
                               const Text& timeOfDaySeparator) const;

    // The blanks that open the location, and those that close it (from after its last other
    // character to its end).
    QSGenericRange<int> GetLocationLeadingSpaces() const;
    QSGenericRange<int> GetLocationTrailingSpaces() const;
    // Within either, both ends included.
    bool IsInLocationSpaces(int position) const;
    // Whether only blanks lie between the intro and the time of day (none counts).
    bool IsOnlySpacesBeforeTime() const;

    // Equal parts and equal whole texts.
    bool operator==(const QSSceneHeading& other) const;

    // --- Heading strings cut into parts (UTF-8; tabs, returns and blanks are white space, only
    // ASCII letters and digits count as alphanumeric).
    // Before the separator's first occurrence (the whole text without one; empty for an empty
    // separator); trimmed after its last alphanumeric character when asked.
    static std::string ExtractIntro(const std::string& text, const std::string& introSeparator,
                                    bool trim);
    // From the first alphanumeric character after the intro separator to the last time-of-day
    // separator; empty without an intro separator that follows some text.
    static std::string ExtractLocation(const std::string& text, const std::string& introSeparator,
                                       const std::string& timeOfDaySeparator, bool trimTrailing);
    // From the first alphanumeric character after the last time-of-day separator to the end.
    static std::string ExtractTimeOfDay(const std::string& text,
                                        const std::string& timeOfDaySeparator);

private:
    void Parse();
    // The location's part of the parse once the heading is neither a list's intro, location nor
    // time of day being typed.
    void ParseParts();

    int mIntroStart = 0;
    int mIntroEnd = 0;
    int mLocationStart = 0;
    int mLocationEnd = 0;
    int mTimeStart = 0;
    int mTimeEnd = 0;
};
