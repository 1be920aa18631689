// Scene headings and character cues split into the parts completion offers lists for, by the
// script's lists and separators; and the heading and cue strings cut without the lists.
#include "script/continueds/QSMoreContinued.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSceneHeading.h"
#include "script/text/QSTransition.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qs::test {
namespace {

using Names = std::vector<const char*>;

std::vector<QSRavuzArazListItem> Items(const Names& names) {
    std::vector<QSRavuzArazListItem> items;
    for (const char* name : names)
        items.emplace_back(name);
    return items;
}

std::string UTF8(const QSTextElement::Text& text) {
    return QSStringUtils::FromUTF16(text.data(), static_cast<int>(text.size()));
}

QSTextElement::Text UTF16(const std::string& text) {
    return QSStringUtils::ToUTF16(text);
}

class ElementPartsTest : public ScriptTextTest {
protected:
    // The script text as the only paragraph, of the element, with the caret at its end; the
    // CONT'D mark is "(CONT'D)", as in a new document.
    void Type(int32_t type, const std::string& text) {
        Build({{type, text}});
        mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        mText->Selection().SetSelection(QSRangeSpec(mText->GetTextLength(), mText->GetTextLength()),
                                        false);
    }

    QSRavuzArazLists& Lists() { return mText->GetTextData().GetRavuzArazLists(); }
};

TEST_F(ElementPartsTest, SceneHeadingsSplitByTheListsAndSeparators) {
    struct Case {
        const char* heading;
        Names intros, locations, times;
        const char* introSeparator;
        const char* timeSeparator;
        const char* intro;
        const char* location;
        const char* time;
        int partAtEnd;
        int nextPartAtEnd;
        bool atPartEnd;
        // What is left of a separator begun at the end.
        const char* remainder;
    };
    const Case cases[] = {
        // An empty heading: the writer starts on an intro.
        {"", {"INT."}, {}, {}, " ", " - ", "", "", "", 2, 3, true, " "},
        // The writer is typing an intro of the list.
        {"INT", {"INT."}, {}, {}, " ", " - ", "INT", "", "", 2, 3, true, " "},
        // Every part by the separators alone.
        {"INT. HOUSE - DAY", {}, {}, {}, " ", " - ", "INT.", "HOUSE", "DAY", 4, 4, false, ""},
        // Typed in lower case, with a curly apostrophe.
        {"int. joe\u2019s - day", {}, {}, {}, " ", " - ", "INT.", "JOE'S", "DAY", 4, 4, false, ""},
        // A location of the list followed by the start of the time separator.
        {"INT. HOUSE -", {}, {"HOUSE"}, {}, " ", " - ", "INT.", "HOUSE", "", 4, 4, true, " "},
        // The writer is typing a location of the list.
        {"INT. HOU", {}, {"HOUSE"}, {}, " ", " - ", "INT.", "HOU", "", 3, 4, true, " - "},
        // The writer is typing a time of day of the list.
        {"NIG", {}, {}, {"NIGHT"}, " ", " - ", "", "", "NIG", 4, 3, false, ""},
        // An intro of the list while its separator is being typed.
        {"I/E ", {"I/E"}, {}, {}, " - ", " - ", "I/E", "", "", 3, 3, true, "- "},
        // An intro of the list followed by more than its separator is no intro.
        {"I/EX", {"I/E"}, {}, {}, " - ", " - ", "", "I/EX", "", 3, 4, true, " - "},
        // No separators: the whole heading is the location.
        {"HOUSE", {}, {}, {}, "", "", "", "HOUSE", "", 3, 4, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Lists().mSceneIntros = Items(c.intros);
        Lists().mLocations = Items(c.locations);
        Lists().mTimesOfDay = Items(c.times);
        Lists().mSceneIntroSeparator = c.introSeparator;
        Lists().mTimeOfDaySeparator = c.timeSeparator;
        const QSSceneHeading heading(mText, UTF16(c.heading));
        const int end = static_cast<int>(heading.GetText().size());
        EXPECT_EQ(UTF8(heading.GetIntro()), c.intro);
        EXPECT_EQ(UTF8(heading.GetLocation()), c.location);
        EXPECT_EQ(UTF8(heading.GetTimeOfDay()), c.time);
        EXPECT_EQ(heading.GetPartAt(end), c.partAtEnd);
        EXPECT_EQ(heading.GetNextPart(end), c.nextPartAtEnd);
        EXPECT_EQ(heading.IsAtPartEnd(end), c.atPartEnd);
        EXPECT_EQ(UTF8(heading.GetSeparatorRemainder(end, UTF16(c.introSeparator),
                                                     UTF16(c.timeSeparator))),
                  c.remainder);
    }
}

TEST_F(ElementPartsTest, SceneHeadingPartsEndBeforeTheirTrailingBlanks) {
    Lists().mSceneIntroSeparator = " ";
    Lists().mTimeOfDaySeparator = " - ";
    const QSSceneHeading heading(mText, UTF16("INT. HOUSE  - DAY"));
    // In the intro, the location and the time, with and without the blanks kept.
    EXPECT_EQ(heading.GetPartAt(2), 2);
    EXPECT_EQ(heading.GetPartEnd(2, true), 4);
    EXPECT_EQ(heading.GetPartAt(7), 3);
    EXPECT_EQ(heading.GetPartEnd(7, true), 11);
    EXPECT_EQ(heading.GetPartEnd(7, false), 10);
    EXPECT_EQ(heading.GetPartAt(15), 4);
    EXPECT_EQ(heading.GetPartEnd(15, false), 17);
    EXPECT_EQ(heading.GetLocationTrailingSpaces(), QSGenericRange<int>(10, 11));
    EXPECT_TRUE(heading.IsInLocationSpaces(10));
    EXPECT_FALSE(heading.IsInLocationSpaces(7));
    EXPECT_FALSE(heading.IsOnlySpacesBeforeTime());
    // Headings compare by their parts and their whole text.
    EXPECT_TRUE(heading == QSSceneHeading(mText, UTF16("int. house  - day")));
    EXPECT_FALSE(heading == QSSceneHeading(mText, UTF16("INT. HOUSE - DAY")));
    // A heading of blanks only ends its parts at 0.
    EXPECT_EQ(QSSceneHeading(mText, UTF16("   ")).GetPartEnd(3, false), 0);
}

TEST_F(ElementPartsTest, CharacterCuesSplitByTheExtensionsAndTheContinuedMark) {
    struct Case {
        const char* cue;
        Names characters;
        Names extensions;
        const char* name;
        const char* extension;
        int partAtEnd;
        bool atPartEnd;
    };
    const Case cases[] = {
        // A known extension, then the CONT'D mark of the settings.
        {"JOHN (V.O.) (CONT'D)", {}, {"(V.O.)"}, "JOHN", "(V.O.)", 1, false},
        // Unknown extensions start at their "(" and stay open until ")" closes them.
        {"JOHN (", {}, {}, "JOHN", "(", 1, true},
        {"JOHN ()", {}, {}, "JOHN", "()", 1, false},
        {"  mary (o.s.)", {}, {}, "MARY", "(O.S.)", 1, false},
        // The writer is typing an extension of the list.
        {"(V.", {}, {"(V.O.)"}, "", "(V.", 1, true},
        // An empty entry matches at the start.
        {"JOHN", {}, {""}, "", "", 1, false},
        // The CONT'D mark alone.
        {"(CONT'D)", {}, {}, "(CONT'D)", "", 0, true},
        // A name without anything after it.
        {"JOHN", {}, {}, "JOHN", "", 0, true},
        // The writer is typing a name of the characters list, in any case: all of it is the
        // name, though it is part of an extension of the list too.
        {"V", {}, {"(V.O.)"}, "", "V", 1, true},
        {"V", {"BOB", "VIC"}, {"(V.O.)"}, "V", "", 0, true},
        {"vi", {"VIC"}, {"(V.O.)"}, "VI", "", 0, true},
        // A "(" still opens an extension inside a listed name.
        {"(V.", {"(V.ICTOR)"}, {"(V.O.)"}, "", "(V.", 1, true},
        // A cue that runs past every listed name parses as any other.
        {"KATE (V.O.)", {"KATE"}, {"(V.O.)"}, "KATE", "(V.O.)", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        Type(QSElement::kCharacter, c.cue);
        Lists().mCharacters.clear();
        for (const char* name : c.characters)
            Lists().mCharacters.emplace_back(name);
        Lists().mExtensions = Items(c.extensions);
        const QSCharacterElement cue(*mText);
        const int end = static_cast<int>(cue.GetText().size());
        EXPECT_EQ(cue.GetName(), c.name);
        EXPECT_EQ(cue.GetExtension(), c.extension);
        EXPECT_EQ(cue.GetPartAt(end), c.partAtEnd);
        EXPECT_EQ(cue.IsAtPartEnd(end), c.atPartEnd);
        EXPECT_EQ(cue.GetNextPart(0), 1);
    }
}

TEST_F(ElementPartsTest, CharacterPartsEndBeforeTheirTrailingBlanks) {
    Type(QSElement::kCharacter, "JOHN (V.O.) (CONT'D)");
    Lists().mExtensions = Items({"(V.O.)"});
    const QSCharacterElement cue(*mText);
    EXPECT_EQ(cue.GetPartEnd(2, false), 4);
    EXPECT_EQ(cue.GetPartEnd(2, true), 5);
    EXPECT_EQ(cue.GetPartEnd(8, false), 11);
    EXPECT_EQ(cue.GetPartEnd(8, true), 12);
    EXPECT_EQ(cue.GetPartEnd(15, true), 20);
    EXPECT_EQ(cue.GetNameRange(), QSGenericRange<int>(0, 4));
}

TEST_F(ElementPartsTest, OtherParagraphsHaveOnePartOrNone) {
    Type(QSElement::kTransition, "cut to:");
    const QSTransition transition(*mText);
    EXPECT_EQ(UTF8(transition.GetText()), "CUT TO:");
    EXPECT_EQ(transition.GetPartAt(3), 5);
    EXPECT_EQ(transition.GetNextPart(3), 5);
    EXPECT_EQ(transition.GetPartEnd(0, false), 7);
    EXPECT_FALSE(transition.IsAtPartEnd(7));

    const QSTextElement action(*mText);
    EXPECT_EQ(UTF8(action.GetText()), "cut to:");
    EXPECT_EQ(action.GetPartAt(3), 6);
    EXPECT_EQ(action.GetNextPart(3), 6);
    EXPECT_FALSE(action.IsEmpty());
    Type(QSElement::kAction, "");
    EXPECT_TRUE(QSTextElement(*mText).IsEmpty());
}

// Under tracked changes the text keeps what the writer deleted, marked: read as a cue, it is
// what the writer now sees, and the stored text stays as it was.
TEST_F(ElementPartsTest, ACueReadsAsTheWriterSeesItUnderTrackedChanges) {
    struct Case {
        const char* name;
        const char* cue;
        int deletedFrom, deletedTo; // deleted under tracking
        const char* typed;          // then typed after the deletion
        const char* stored;
        const char* read;
    } const cases[] = {
        {"nothing deleted", "TOMAS", 0, 0, "", "TOMAS", "TOMAS"},
        {"the name typed over", "TOMAS", 0, 5, "doors", "TOMASdoors", "doors"},
        {"a letter deleted inside", "TOMMAS", 2, 3, "", "TOMMAS", "TOMAS"},
        {"the extension deleted", "TOMAS (V.O.)", 5, 12, "", "TOMAS (V.O.)", "TOMAS"},
        {"blanks the writer left at the end", "TOMAS  ", 0, 0, "", "TOMAS  ", "TOMAS"},
        {"everything deleted", "TOMAS", 0, 5, "", "TOMAS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(QSElement::kCharacter, c.cue);
        TwoWriterTracker tracker;
        mText->Changes().SetChangeTracker(&tracker);
        if (c.deletedTo > c.deletedFrom)
            mText->DeleteText(QSRangeSpec(c.deletedFrom, c.deletedTo), -1);
        mText->InsertText(c.typed, QSRangeSpec(c.deletedTo, c.deletedTo), false, false);
        const QSGenericRange<int> paragraph(0, mText->GetTextLength());
        EXPECT_EQ(mText->GetText(QSRangeSpec(paragraph), 0), c.stored);
        EXPECT_EQ(QSCharacterElement::ReadCue(*mText, paragraph), c.read);
        mText->Changes().SetChangeTracker(nullptr);
    }
}

TEST(QSElementStrings, HeadingAndCueStringsAreCutIntoTheirParts) {
    struct Case {
        const char* call;
        std::function<std::string()> cut;
        const char* expected;
    };
    using Cue = QSCharacterElement;
    using Heading = QSSceneHeading;
    const Case cases[] = {
        {"name, trimmed", [] { return Cue::GetNameWithoutExtension("  JOHN (V.O.)", true); },
         "JOHN"},
        {"name", [] { return Cue::GetNameWithoutExtension("  JOHN (V.O.)", false); }, "JOHN "},
        {"name without extension", [] { return Cue::GetNameWithoutExtension("\tANN\r", true); },
         "ANN"},
        {"last extension", [] { return Cue::ExtractExtension("JOHN (V.O.) (CONT'D) ", true); },
         "(CONT'D)"},
        {"last extension, untrimmed",
         [] { return Cue::ExtractExtension("JOHN (V.O.) (CONT'D) ", false); }, "(CONT'D) "},
        {"no extension", [] { return Cue::ExtractExtension("JOHN", true); }, ""},
        {"intro", [] { return Heading::ExtractIntro("INT. HOUSE - DAY", " ", false); }, "INT."},
        {"intro, trimmed", [] { return Heading::ExtractIntro("INT. HOUSE - DAY", " ", true); },
         "INT"},
        {"intro, no separator", [] { return Heading::ExtractIntro("HOUSE", " ", false); },
         "HOUSE"},
        {"intro, empty separator", [] { return Heading::ExtractIntro("INT. HOUSE", "", false); },
         ""},
        {"intro without letters", [] { return Heading::ExtractIntro("... HOUSE", " ", true); },
         "..."},
        {"location",
         [] { return Heading::ExtractLocation("INT. HOUSE - DAY", " ", " - ", true); }, "HOUSE"},
        {"location, no intro",
         [] { return Heading::ExtractLocation("HOUSE", " ", " - ", true); }, ""},
        {"location, separator first",
         [] { return Heading::ExtractLocation(" HOUSE", " ", " - ", true); }, ""},
        {"location, empty separator",
         [] { return Heading::ExtractLocation("INT. HOUSE", "", " - ", true); }, ""},
        {"location, before the last time",
         [] { return Heading::ExtractLocation("INT. HOUSE - DAY - LATER", " ", " - ", true); },
         "HOUSE - DAY"},
        {"location, untrimmed",
         [] { return Heading::ExtractLocation("INT. HOUSE  ", " ", " - ", false); }, "HOUSE  "},
        {"location, trimmed",
         [] { return Heading::ExtractLocation("INT. HOUSE  ", " ", " - ", true); }, "HOUSE"},
        {"last time",
         [] { return Heading::ExtractTimeOfDay("INT. HOUSE - DAY - LATER", " - "); }, "LATER"},
        {"no time", [] { return Heading::ExtractTimeOfDay("INT. HOUSE", " - "); }, ""},
        {"time, empty separator", [] { return Heading::ExtractTimeOfDay("INT. HOUSE - DAY", ""); },
         ""},
        {"time without letters",
         [] { return Heading::ExtractTimeOfDay("INT. HOUSE - ...", " - "); }, ""},
        {"trimmed", [] { return QSTextElement::TrimText("\t a b \r", true); }, "a b"},
        {"trimmed at the start", [] { return QSTextElement::TrimText("\t a b \r", false); },
         "a b \r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cut(), c.expected) << c.call;
}

} // namespace
} // namespace qs::test
