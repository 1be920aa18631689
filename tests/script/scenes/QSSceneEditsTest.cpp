// Edits of a whole scene through its handle, over the ten-paragraph script.
#include "core/prefs/QSColor.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "support/enginetext/embedded/NoteObject.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <set>
#include <string>

namespace qs::test {
namespace {

// The helpers read mText afresh at each call, so a test can use them on both sides of an edit.
// Offsets count characters of the whole text, not of the paragraph.
class SceneEditsTest : public ScriptTextTest {
protected:
    // Null means that no run covers the offset. The tests use this to tell a heading without a run
    // from one whose run has empty fields.
    QSSPParagraphRun* HeadingRun(int offset) {
        return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
    }

    // The record is tested before it is unpacked. An offset without an object therefore gives a
    // readable mismatch in the check instead of a crash.
    std::string NoteAt(int offset) {
        const mem_reference record = mText->Embedded().GetEmbedRecordAt(offset);
        if (!record)
            return "no object";
        return NoteObject::FromRecord(record).mNote;
    }

    // Any offset inside the paragraph will do. The text includes the paragraph's return, so
    // expected values end in "\r" except for the script's last paragraph, which has none.
    std::string Paragraph(int offset) {
        const QSGenericRange<int> range = mText->GetParagraphRange(offset);
        return mText->GetText(QSRangeSpec(range.start, range.end), 0);
    }
};

TEST_F(SceneEditsTest, ANewHeadingReplacesTheHeadingsTextAndKeepsItsSummary) {
    QSScene scene = mScript->GetScene(1);
    const int start = scene.GetParagraphIndex();
    QSSPParagraphRun properties;
    // The summary is set before the heading changes, so that the last check can tell whether the
    // run outlived the replaced text.
    properties.SetSummaryText("They talk.");
    scene.SetParagraphRun(properties);

    scene.SetSceneHeading("EXT. CAF\xC3\x89 - DUSK");
    EXPECT_EQ(scene.GetSceneHeading(), "EXT. CAF\xC3\x89 - DUSK");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(start, start)),
              QSElement::kSceneHeading);
    // Offsets count É as one character although it takes two bytes: the heading has 16 characters
    // and its return makes 17, so the next paragraph starts at start + 17.
    EXPECT_EQ(Paragraph(start + 17), "Silence.");
    // The first scene's heading is 18 characters and a return, 19 in all, and must be unchanged by
    // an edit of the second scene.
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, start), 0).substr(0, 19), "INT. KITCHEN - DAY\r");
    ASSERT_NE(HeadingRun(start), nullptr);
    EXPECT_EQ(HeadingRun(start)->GetSummaryText(), "They talk.");
}

TEST_F(SceneEditsTest, TheHeadingsObjectsStayWholeAtItsStart) {
    const int start = mStarts[8];
    // The first note goes between "EXT." and the space after it, in the middle of the heading's
    // text.
    mText->SetSelectionRange(QSRangeSpec(start + 4, start + 4), false);
    mText->Embedded().InsertEmbeddedRefAtSelection(
        NoteObject("a note", QSEmbeddedRef::kEmbeddedData));
    // An object takes two offsets and reads as "[]", so start + 12 is offset 10 of the original
    // heading, between the E and the N of "GARDEN".
    mText->SetSelectionRange(QSRangeSpec(start + 12, start + 12), false);
    mText->Embedded().InsertEmbeddedRefAtSelection(
        NoteObject("another", QSEmbeddedRef::kEmbeddedData));

    mScript->GetScene(1).SetSceneHeading("EXT. PARK - DAY");
    EXPECT_EQ(Paragraph(start), "[][]EXT. PARK - DAY\r");
    // The objects keep their order when they move to the front: the first fills offsets 0 and 1,
    // the second 2 and 3.
    EXPECT_EQ(NoteAt(start), "a note");
    EXPECT_EQ(NoteAt(start + 2), "another");
    // Offset 4 is the first letter after the two objects, so this asks about the new text and not
    // about the objects.
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(start + 4, start + 4)),
              QSElement::kSceneHeading);
}

TEST_F(SceneEditsTest, TheHeadingsTagsStayOnTheNewHeading) {
    const int start = mStarts[8];
    QSTagManager& tags = mScript->GetTagManager();
    const QSUUID props = tags.CreateCategory("Props", QSFontDesc());
    const QSUUID lamp = tags.CreateDefinition("lamp", props);
    const QSUUID chair = tags.CreateDefinition("chair", props);
    // Two definitions on parts of the heading, one on the paragraph after it.
    tags.AddTag(lamp, QSGenericRange<int>(start, start + 4), false);
    tags.AddTag(chair, QSGenericRange<int>(start + 5, start + 8), false);
    // The range's end is exclusive, so it is also the start of the next paragraph.
    const int next = mText->GetParagraphRange(start).end;
    const QSUUID cup = tags.CreateDefinition("cup", props);
    tags.AddTag(cup, QSGenericRange<int>(next, next + 3), false);

    mScript->GetScene(1).SetSceneHeading("EXT. PARK - DAY");
    // "EXT. PARK - DAY" has 15 characters; the return is left out of the range.
    const QSGenericRange<int> heading(start, start + 15);
    std::set<QSUUID> found;
    // One tag number can stand for several definitions, so each number is expanded to its IDs. The
    // set then shows a lost definition as well as a stray one, such as the cup of the next
    // paragraph.
    for (const std::uint16_t number : tags.GetTagNumsInRange(heading))
        for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number))
            found.insert(id);
    EXPECT_EQ(found, (std::set<QSUUID>{lamp, chair}));
    // The whole new heading carries them, the paragraph after it only its own.
    EXPECT_EQ(tags.GetTagNumsInRange(QSGenericRange<int>(start + 14, start + 15)).size(), 1u);
    // The end is read again because the heading went from 20 offsets to 16 with its return. The
    // old value in next would point four characters into the following paragraph.
    const int after = mText->GetParagraphRange(start).end;
    EXPECT_EQ(tags.GetDefinitionIDsForTagNumber(
                  *tags.GetTagNumsInRange(QSGenericRange<int>(after, after + 1)).begin()),
              std::list<QSUUID>{cup});
}

TEST_F(SceneEditsTest, AHeadingsRunTakesTheDataOfAnotherAndKeepsItsRange) {
    const int start = mStarts[8];
    QSSPParagraphRun other;
    // A range that is not the heading's, so that the check below fails if the range is copied
    // along with the other data.
    other.SetRange(QSGenericRange<int>(0, 3));
    other.SetTitle("The garden");
    other.SetColor(QSColor(0x1234, 0x5678, 0x9ABC));
    other.SetSummaryText("Night falls.");

    QSScene scene = mScript->GetScene(1);
    // Without a run at the start, the call that follows has to make one and not merely fill one.
    ASSERT_EQ(HeadingRun(start), nullptr);
    scene.SetParagraphRun(other);
    const QSSPParagraphRun* run = HeadingRun(start);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetRange(), mText->GetParagraphRange(start));
    EXPECT_EQ(run->GetTitle(), "The garden");
    EXPECT_EQ(run->GetColor(), QSColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_EQ(run->GetSummaryText(), "Night falls.");

    // A second run replaces the data; the heading keeps one run.
    QSSPParagraphRun plain;
    plain.SetTitle("Later");
    scene.SetParagraphRun(plain);
    // The run is looked up again instead of using the earlier pointer, which the second call may
    // have left behind.
    EXPECT_EQ(HeadingRun(start)->GetTitle(), "Later");
    // The second run has no summary, and the old one is gone: the data is replaced as a whole, not
    // merged field by field.
    EXPECT_EQ(HeadingRun(start)->GetSummaryText(), "");
    EXPECT_EQ(mText->GetTextData().GetParagraphDataMgr().GetRuns().size(), 1u);
}

TEST_F(SceneEditsTest, AHandleWithoutTextEditsNothing) {
    QSScene none;
    none.SetSceneHeading("EXT. NOWHERE");
    none.SetParagraphRun(QSSPParagraphRun());
    // "Silence." is the last paragraph, with eight characters and no return, so this is the length
    // of the untouched script.
    EXPECT_EQ(mText->GetTextLength(), mStarts[9] + 8);
    EXPECT_TRUE(mText->GetTextData().GetParagraphDataMgr().GetRuns().empty());
}

} // namespace
} // namespace qs::test
