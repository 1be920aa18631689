/*
 * Edits a text and checks both the result and who hears of it: deletion around paragraph marks,
 * the order of notifications, an adjuster that changes the deleted range, decoding of replaced
 * text, paragraph style sheets, line breaks, ignored spelling ranges and edit watchers. The count
 * that DeleteText returns is what was really removed, which can be less than the range asked for.
 * Recorders are made after the set-up, so that they see only the call under test.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/text/QSTextEditWatcher.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;
namespace names = QSNotificationNames;

using QSRozavTextEditingTest = EngineTextTest;

TEST_F(QSRozavTextEditingTest, ADeletionThatReachesAParagraphEndKeepsItsMark) {
    struct Case {
        const char* name;
        Range deleted;
        int count;
        const char* after;
    };
    // "abc\rdef": the paragraph mark is at 3.
    const Case cases[] = {
        {"from inside through the return", {1, 4}, 2, "a\rdef"},
        {"a whole paragraph", {0, 4}, 4, "def"},
        {"the return alone", {3, 4}, 1, "abcdef"},
        {"to the end of the text", {5, 7}, 2, "abc\rd"},
        {"across the return", {2, 6}, 4, "abf"},
        {"nothing", {2, 2}, 0, "abc\rdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText("abc\rdef", range::DOCUMENT, false, false);
        EXPECT_EQ(text->DeleteText(QSRangeSpec(c.deleted), 0), c.count);
        EXPECT_EQ(text->GetText(range::DOCUMENT, 0), c.after);
    }
}

TEST_F(QSRozavTextEditingTest, ADeletionTellsWhatItTouched) {
    struct Case {
        const char* name;
        Range deleted;
        std::vector<std::string> expected;
    };
    // The selection is "two"; a deletion leaves the caret where it was.
    const Case cases[] = {
        {"over the selection",
         {3, 5},
         {names::kSelectionChanged, names::kTextChanged, names::kCheckMaxScrollChanged,
          names::kSelectionChanged}},
        {"elsewhere",
         {8, 13},
         {names::kTextChanged, names::kCheckMaxScrollChanged, names::kSelectionChanged}},
        {"nothing", {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText("one two three", range::DOCUMENT, false, false);
        text->SetSelectionRange(QSRangeSpec(4, 7), false);
        NotificationRecorder recorder(
            {names::kSelectionChanged, names::kTextChanged, names::kCheckMaxScrollChanged});
        text->DeleteText(QSRangeSpec(c.deleted), 0);
        EXPECT_EQ(recorder.mSeen, c.expected);
    }
}

TEST_F(QSRozavTextEditingTest, AnAdjusterDecidesWhatIsDeleted) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("abcdef", range::DOCUMENT, false, false);
    auto adjuster = std::make_shared<QSDeleteRangeAdjuster>();
    // The handler gets the range by reference and cuts 1 to 4 down to 1 to 2, so one character
    // goes and the count is 1.
    adjuster->mHandler = [](QSRozavText&, Range& range) { range.end = range.start + 1; };
    text->Observers().SetDeleteRangeAdjuster(adjuster);
    EXPECT_EQ(text->DeleteText(QSRangeSpec(1, 4), 0), 1);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "acdef");
    // Once its owner lets it go, the text deletes by its own rules again.
    adjuster.reset();
    // The reset dropped the test's pointer, and the text must not keep the adjuster alive. The
    // whole range now goes, taking "cde" out of "acdef".
    EXPECT_EQ(text->DeleteText(QSRangeSpec(1, 4), 0), 3);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "af");
}

TEST_F(QSRozavTextEditingTest, ReplacedTextIsDecodedAsTheDetectorReadsIt) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string expected;
    };
    // The malformed bytes are written as two literals because a hex escape takes in every hex
    // digit after it, and 'b' is one.
    const Case cases[] = {
        {"UTF-8", "caf\xC3\xA9", u"x caf\u00E9 z"},
        {"malformed bytes stay as replacement characters",
         "a\xFF"
         "b",
         u"x a\uFFFDb z"},
        {"Cyrillic", "\xD0\x94\xD0\xB0", u"x \u0414\u0430 z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText("x y z", range::DOCUMENT, false, false);
        NotificationRecorder recorder(
            {names::kTextChanged, names::kSelectionChanged, names::kScrollPositionChanged});
        const Range inserted = text->ReplaceRangeWithText(c.bytes, QSRangeSpec(2, 3));
        EXPECT_EQ(text->GetText16(range::DOCUMENT, 0), c.expected);
        // Two units, "x ", stand before the insertion and two, " z", after it. In the first case
        // the text has 8 units, so the range is 2 to 6: four units, although five bytes were
        // passed.
        EXPECT_EQ(inserted, Range(2, int(c.expected.size()) - 2));
        EXPECT_EQ(recorder.mSeen.back(), names::kScrollPositionChanged);
    }
}

TEST_F(QSRozavTextEditingTest, StyleSheetsGoToWholeParagraphs) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("INT. HOUSE\rBob enters.\r", range::DOCUMENT, false, false);
    const QSFontSpec bold("Courier Quillstone", 12, int(QSFontSpec::kBold), QSColor::Black(),
                          QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    QSParagraphSpec heading;
    text->GetStyleSheetForFontSpec(bold, heading, false);
    const QSStyleSheetID id = heading.GetStyleSheetID();

    NotificationRecorder recorder({names::kFontChanged});
    // One character, 13 to 14, is enough to style its whole paragraph, 11 to 23 with the return.
    // The heading before it must keep its own style sheet.
    text->ApplyStyleSheetToParagraphs(id, QSRangeSpec(13, 14), true);
    EXPECT_EQ(recorder.mSubjects, std::vector<QSSubject*>{nullptr});
    EXPECT_EQ(text->GetStyleSheetId(QSRangeSpec(11, 23)).GetStyleID(), id.GetStyleID());
    EXPECT_TRUE(text->GetStyleSheetId(QSRangeSpec(11, 23)).IsConsistent());
    EXPECT_NE(text->GetStyleSheetId(QSRangeSpec(0, 10)).GetStyleID(), id.GetStyleID());

    // The empty last paragraph is reset to the engine's defaults, then styled.
    text->ApplyFontSpec(QSFontDesc::MakeTagNumber(9), QSRangeSpec(23, 23), false);
    // The text is 23 units long and ends in a return, so 23 is an empty paragraph with no
    // character to carry the style.
    text->ApplyStyleSheetToParagraphs(id, QSRangeSpec(23), true);
    EXPECT_EQ(text->GetStyleSheetId(QSRangeSpec(23)).GetStyleID(), id.GetStyleID());
}

TEST_F(QSRozavTextEditingTest, ASoftLineBecomesAParagraphOfItsOwn) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("one\ntwo\nthree", range::DOCUMENT, false, false);
    text->SetSelectionRange(QSRangeSpec(5), false);
    // The caret at 5 is in "two", between the breaks at 3 and 7. Both become returns; one unit
    // replaces one, so the length and the caret stay.
    text->Editing().SplitAtLineBreaks(-1);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "one\rtwo\rthree");
    EXPECT_EQ(text->GetSelection(), Range(5, 5));
}

TEST_F(QSRozavTextEditingTest, IgnoredRangesFollowTheEdits) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("Mrs Smyth", range::DOCUMENT, false, false);
    text->GetSpellCheckDocData().mIgnoredRanges.Add({4, 9});
    // Four units are reported at 0, ahead of the ignored 4 to 9, which must move on by 4 to become
    // 8 to 13.
    text->InsertDelete(0, 4, text->GetRozavRef());
    EXPECT_EQ(text->GetSpellCheckDocData().mIgnoredRanges.GetRanges(),
              std::vector<Range>{Range(8, 13)});
    EXPECT_EQ(text->Editing().GetParagraphOffset(QSPositionSpec(6)), 6);
}

TEST_F(QSRozavTextEditingTest, WatchersAreToldOfEveryChangeWithItsPlaceUntilTheyLeave) {
    struct Watcher : QSTextEditWatcher {
        void TextEdited(QSRozavText&, int position, int lengthChange) override {
            mEdits.emplace_back(position, lengthChange);
        }
        std::vector<std::pair<int, int>> mEdits;
    } watcher;
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("abc\rdef", range::DOCUMENT, false, false);
    text->Observers().AddEditWatcher(&watcher);
    // A second registration must count for nothing: the watcher is still told once for each
    // change, and one removal is enough to end it.
    text->Observers().AddEditWatcher(&watcher);
    text->InsertText("XY", QSRangeSpec(2, 2), false, false);
    // The text is "abXYc\rdef" now, so 5 to 7 holds the return and 'd'. The range runs past the
    // return, so both go and the change is -2.
    text->DeleteText(QSRangeSpec(5, 7), 0);
    // A replacement is a removal, then an insertion.
    text->ReplaceRangeWithText("z", QSRangeSpec(0, 1));
    const std::vector<std::pair<int, int>> expected = {{2, 2}, {5, -2}, {0, -1}, {0, 1}};
    EXPECT_EQ(watcher.mEdits, expected);
    text->Observers().RemoveEditWatcher(&watcher);
    text->InsertText("!", QSRangeSpec(0, 0), false, false);
    EXPECT_EQ(watcher.mEdits, expected);
}
