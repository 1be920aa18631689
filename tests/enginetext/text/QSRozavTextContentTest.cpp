/*
 * Covers how characters and formats go into a text and come out again: insertion and reading in
 * UTF-8 and UTF-16, case and format of replaced words, tracked changes, attributed strings and raw
 * insertion. Ranges exclude their end and count UTF-16 units, whichever form the text came in. The
 * flag after the range in InsertText decides whether the replaced text's format is kept. Each test
 * builds its own text, and the tracked-change test hands it a tracker as well.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSAttributedString.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// Tracks changes, always by writer 2.
class WriterTwo : public QSWriterManagerDelegate {
public:
    int16_t GetCurrentWriterIndex() override { return 2; }
};

class TrackingAsWriterTwo : public QSChangeTracker {
public:
    // The body runs after both members are initialised, so the delegate already exists here even
    // though it is declared after the manager.
    TrackingAsWriterTwo() {
        mState = 1;
        mWriters.SetDelegate(mDelegate);
    }
    QSWriterManager* GetWriterManager() override { return &mWriters; }

    QSWriterManager mWriters;
    std::shared_ptr<WriterTwo> mDelegate = std::make_shared<WriterTwo>();
};

} // namespace

class QSRozavTextContentTest : public EngineTextTest {
protected:
    std::u16string All16(QSRozavText& text, int options = 0) {
        return text.GetText16(range::DOCUMENT, options);
    }
};

TEST_F(QSRozavTextContentTest, TextRoundTripsInBothForms) {
    struct Case {
        const char* name;
        std::u16string text;
    };
    const Case cases[] = {
        {"plain", u"INT. HOUSE - DAY"},
        {"a surrogate pair", u"Ready \U0001F3AC go"},
        {"paragraphs and a soft line break", u"BOB\rWell,\nwell.\r"},
        {"an object's placeholder pair", u"A[]B"},
        {"empty", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText16(c.text, range::DOCUMENT, false, false);
        EXPECT_EQ(All16(*text), c.text);
        // The length is in units: "Ready ", the pair and " go" give 6 + 2 + 3 = 11, though a
        // reader sees ten characters.
        EXPECT_EQ(text->GetTextLength(), int(c.text.size()));
        const std::string utf8 = QSStringUtils::FromU16String(c.text);
        EXPECT_EQ(text->GetText(range::DOCUMENT, 0), utf8);

        const std::shared_ptr<QSRozavText> fromUtf8 = NewText();
        fromUtf8->InsertText(utf8, range::DOCUMENT, false, false);
        EXPECT_EQ(All16(*fromUtf8), c.text);
        // The caret ends after the insertion.
        EXPECT_EQ(fromUtf8->GetSelection(), Range(int(c.text.size()), int(c.text.size())));
    }
}

TEST_F(QSRozavTextContentTest, InsertionReplacesTheRangeAndReadsBackAnyPart) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("one two three", range::DOCUMENT, false, false);
    text->InsertText("TWO", QSRangeSpec(4, 7), false, false);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "one TWO three");
    EXPECT_EQ(text->GetText(QSRangeSpec(4, 7), 0), "TWO");
    // Outside the text: nothing, never more than the text.
    EXPECT_EQ(text->GetText(QSRangeSpec(40, 50), 0), "");
    EXPECT_EQ(text->GetText(QSRangeSpec(8, 50), 0), "three");
    EXPECT_EQ(text->GetText(QSRangeSpec(-5, 3), 0), "one");

    EXPECT_EQ(text->GetCharAtPosition(QSPositionSpec(4)), u'T');
    // The position after the last character answers a space, whereas asking for the character
    // before offset 0 answers 0. A caller cannot test for both ends of the text in the same way.
    EXPECT_EQ(text->GetCharAtPosition(QSPositionSpec(text->GetTextLength())), u' ');
    EXPECT_EQ(text->Editing().GetCharBefore(1), u'o');
    EXPECT_EQ(text->Editing().GetCharBefore(0), 0);
}

TEST_F(QSRozavTextContentTest, CapitalsStylesChangeTheCaseOnlyWhenAsked) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("bob says hi", range::DOCUMENT, false, false);
    text->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kAllCaps)), QSRangeSpec(0, 3),
                        false);
    text->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kAllLower)), QSRangeSpec(4, 8),
                        false);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "bob says hi");
    EXPECT_EQ(text->GetText(range::DOCUMENT, QSTextInterface::kApplyCase), "BOB says hi");
    // The capitals inserted here keep the lower-case style of the word they replace, so with
    // kApplyCase they still read as "says".
    text->InsertText("SAYS", QSRangeSpec(4, 8), true, false);
    EXPECT_EQ(text->GetText(range::DOCUMENT, QSTextInterface::kApplyCase), "BOB says hi");
    EXPECT_EQ(text->GetText(QSRangeSpec(1, 6), QSTextInterface::kApplyCase), "OB sa");
    // Unlike GetText without the option, this applies the capitals style: the stored letter is 'b'
    // and the answer is 'B'.
    EXPECT_EQ(text->GetCharAtPosition(QSPositionSpec(0)), u'B');
}

TEST_F(QSRozavTextContentTest, KeepingTheFontGivesTheNewWordTheOldWordsFormat) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("plain bold plain", range::DOCUMENT, false, false);
    text->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(6, 10),
                        false);
    text->InsertText("BRAVE", QSRangeSpec(6, 10), true, false);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "plain BRAVE plain");
    EXPECT_TRUE(text->GetFontSpec(QSRangeSpec(6, 11)).GetStyle() & QSFontSpec::kBold);
    EXPECT_TRUE(text->GetFontSpec(QSRangeSpec(6, 11)).GetValidStyleMask() & QSFontSpec::kBold);

    text->InsertText("bland", QSRangeSpec(6, 11), false, false);
    // Without, the text takes the style of the caret: here the plain text before it.
    EXPECT_FALSE(text->GetFontSpec(QSRangeSpec(6, 11)).GetStyle() & QSFontSpec::kBold);
}

TEST_F(QSRozavTextContentTest, TrackedChangesMarkInsertionsAndHideDeletions) {
    TrackingAsWriterTwo tracker;
    // Built directly to pass in the tracker, which is declared first so that it outlives the text
    // that was given its address.
    QSRozavText text(nullptr, nullptr, &tracker, true);
    text.InsertText("abcdef", range::DOCUMENT, false, false);
    const QSFontDesc inserted = text.GetFontSpec(range::DOCUMENT);
    EXPECT_EQ(inserted.GetTrackedAdditionNumber(), 2);
    EXPECT_TRUE(inserted.IsTrackedAdditionNumberValid());
    EXPECT_EQ(inserted.GetTrackedDeletionNumber(), 0);
    EXPECT_NE(inserted.GetTrackedAdditionTimestamp(), 0);

    text.ApplyFontSpec(QSFontDesc::MakeTrackedDeletionNumber(2), QSRangeSpec(2, 4), false);
    // The characters at 2 and 3 are left out and two spaces fill the end, so the answer keeps the
    // length of 6. Without the option the deleted characters are still there: the deletion is only
    // a mark.
    EXPECT_EQ(text.GetText16(range::DOCUMENT, QSTextInterface::kRemoveDeletions), u"abef  ");
    EXPECT_EQ(text.GetText16(range::DOCUMENT, 0), u"abcdef");
}

TEST_F(QSRozavTextContentTest, AttributedStringsCarryOneRunPerStyleRun) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("plain bold", range::DOCUMENT, false, false);
    text->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(6, 10),
                        false);

    // The part from 3 to 10 meets plain text up to 6 and bold after it. Run ranges count from the
    // start of the string, not of the text, so 3 to 6 and 6 to 10 become 0 to 3 and 3 to 7.
    const QSAttributedString string =
        text->Editing().GetAttributedString(QSRangeSpec(3, 10), false, true);
    EXPECT_EQ(string.GetText(), "in bold");
    ASSERT_EQ(string.GetRuns().size(), 2u);
    EXPECT_EQ(string.GetRuns()[0].mRange, Range(0, 3));
    EXPECT_EQ(string.GetRuns()[1].mRange, Range(3, 7));
    EXPECT_TRUE(string.GetRuns()[1].mFormat.GetStyle() & QSFontSpec::kBold);
    EXPECT_FALSE(string.GetRuns()[1].mFormat.IsBackgroundColorValid());

    // An empty range inside a run meets no run: the default run stands for it.
    const QSAttributedString empty =
        text->Editing().GetAttributedString(QSRangeSpec(7, 7), false, false);
    EXPECT_EQ(empty.GetText(), "");
    ASSERT_EQ(empty.GetRuns().size(), 1u);
    EXPECT_EQ(empty.GetRuns()[0].mFormat.GetName(), "Arial");

    // Put back elsewhere, the runs land on the inserted text.
    const std::shared_ptr<QSRozavText> copy = NewText();
    copy->InsertText(">> <<", range::DOCUMENT, false, false);
    // At 3 the string lands between the space and "<<", so its runs move on by 3: plain at 3 to 6
    // and bold at 6 to 10. The "<<" after it must not turn bold.
    copy->Editing().InsertAttributedString(string, QSRangeSpec(3, 3), true);
    EXPECT_EQ(copy->GetText(range::DOCUMENT, 0), ">> in bold<<");
    EXPECT_FALSE(copy->GetFontSpec(QSRangeSpec(3, 6)).GetStyle() & QSFontSpec::kBold);
    EXPECT_TRUE(copy->GetFontSpec(QSRangeSpec(6, 10)).GetStyle() & QSFontSpec::kBold);
    EXPECT_FALSE(copy->GetFontSpec(QSRangeSpec(10, 12)).GetStyle() & QSFontSpec::kBold);

    QSAttributedString whole;
    copy->Editing().GetWholeAttributedString(whole);
    EXPECT_EQ(whole.GetText(), ">> in bold<<");
    // The plain ">> " and "in " join into one run, 0 to 6, followed by the bold 6 to 10 and the
    // plain 10 to 12.
    EXPECT_EQ(whole.GetRuns().size(), 3u);
}

TEST_F(QSRozavTextContentTest, AnEmptyTextReadsAsOneDefaultRun) {
    const std::shared_ptr<QSRozavText> text = NewText();
    const QSAttributedString string =
        text->Editing().GetAttributedString(range::DOCUMENT, false, false);
    // Even without a character there is one run, so a caller may read the first run without
    // checking for none.
    ASSERT_EQ(string.GetRuns().size(), 1u);
    EXPECT_EQ(string.GetRuns()[0].mRange, Range(0, 0));
    EXPECT_EQ(string.GetRuns()[0].mFormat.GetName(), "Arial");
    EXPECT_EQ(string.GetRuns()[0].mFormat.GetSize(), 12);
}

TEST_F(QSRozavTextContentTest, CurlyQuotesStraightenInPlace) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText16(u"\u201CIt\u2019s\u201D he said", range::DOCUMENT, false, false);
    // The range covers the three curly quotes, at 0, 3 and 5. Each is one unit and so is its
    // straight form, so the offsets after them do not move.
    text->Editing().StraightenQuotes(QSRangeSpec(0, 6));
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "\"It's\" he said");
}

TEST_F(QSRozavTextContentTest, RawTextGoesInQuietly) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("AB", range::DOCUMENT, false, false);
    // Done before the recorder exists, so that this selection change is not mistaken for one from
    // the raw insertion.
    text->SetSelectionRange(QSRangeSpec(0), false);
    NotificationRecorder recorder(
        {QSNotificationNames::kTextChanged, QSNotificationNames::kSelectionChanged});
    text->Editing().InsertRawText("xy", QSPositionSpec(1));
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "AxyB");
    EXPECT_TRUE(recorder.mSeen.empty());
}
