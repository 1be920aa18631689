/*
 * Runs a script's scene operations on a small text whose offsets are easy to work out: looking up,
 * inserting, deleting, cutting, copying and pasting scenes. The tests check the order of the
 * headings, the text around the seams and the number of undo steps. The clipboard is replaced by
 * one in memory for each test. The last two tests compare the script's scene list with a second
 * source, the scenes' own ranges and a list rebuilt from scratch.
 */
#include "script/document/QSScript.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboard.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using namespace qs::test;

// Six scenes "S0" … "S5", each a heading and an action line "a0" … "a5".
class QSScriptScenesTest : public ScriptTextTest {
protected:
    void SetUp() override {
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < 6; ++n) {
            paragraphs.push_back({QSElement::kSceneHeading, "S" + std::to_string(n)});
            paragraphs.push_back({QSElement::kAction, "a" + std::to_string(n)});
        }
        // The paragraphs are joined by returns into 35 characters. Scene n starts at 6n and its
        // action at 6n + 3, and nothing follows "a5".
        Build(paragraphs);
        // Building the text must leave no undo step, because later checks of Undo and CanUndo
        // count only what the test itself does.
        mScript->GetUndoMgr().ClearUndo();
    }
    // The headings of the scenes in order, joined by spaces.
    std::string Headings() {
        std::string headings;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            headings += (n ? " " : "") + mScript->GetScene(n).GetSceneHeading();
        return headings;
    }
    std::vector<QSScene> Scenes(std::initializer_list<int> indices) {
        std::vector<QSScene> scenes;
        for (int index : indices)
            scenes.push_back(mScript->GetScene(index));
        return scenes;
    }
    std::string Whole() { return mText->GetText(QSRangeSpec(0, mText->GetTextLength()), 0); }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

TEST_F(QSScriptScenesTest, IndicesOfScenesAndOfTheSelection) {
    EXPECT_EQ(mScript->GetSceneIndex(mScript->GetScene(3)), 3);
    // A scene that is not in the list gets the scene count as its index, here 6, and not -1.
    EXPECT_EQ(mScript->GetSceneIndex(QSScene()), 6);
    // An offset inside a scene names no scene of the list.
    EXPECT_EQ(mScript->GetSceneIndex(QSScene(mStarts[1], mText)), 6);
    // mStarts[5] is 15, where "a2" starts, so the caret at 16 lies in scene 2.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[5] + 1), false);
    EXPECT_EQ(mScript->GetSceneIndexAtSelection(), 2);
}

TEST_F(QSScriptScenesTest, NewScenesAreEmptyHeadingsBeforeASceneOrAtTheEnd) {
    mScript->GetScene(2).SetTitle("Two");
    mScript->InsertSceneBefore(2);
    // The two spaces in a row show the empty heading at index 2. S2 moves on to index 3 and takes
    // its title along.
    EXPECT_EQ(Headings(), "S0 S1  S2 S3 S4 S5");
    EXPECT_EQ(mScript->GetScene(2).GetTitle(), "");
    EXPECT_EQ(mScript->GetScene(3).GetTitle(), "Two");

    mScript->AppendScene();
    ASSERT_EQ(mScript->GetSceneCount(), 8);
    EXPECT_EQ(mScript->GetScene(7).GetSceneHeading(), "");
    EXPECT_EQ(Whole().substr(Whole().size() - 4), "\ra5\r");
    // Past the last scene is the end.
    mScript->InsertSceneBefore(40);
    EXPECT_EQ(mScript->GetSceneCount(), 9);
}

TEST_F(QSScriptScenesTest, DeletingScenesLeavesNoEmptyParagraphBehind) {
    mScript->GetScene(2).SetTitle("Two");
    mScript->DeleteScene(1);
    EXPECT_EQ(Headings(), "S0 S2 S3 S4 S5");
    EXPECT_EQ(mScript->GetScene(1).GetTitle(), "Two");
    // mStarts still holds the offsets from before the deletion. Since S1 and "a1" took six
    // characters, offset 3 is still "a0" and offset 6 is now the start of "S2".
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[1])), QSElement::kAction);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[2])),
              QSElement::kSceneHeading);
    // Index 4 is S5 by now, the last scene. The return before it has to go as well, or an empty
    // paragraph would stay behind "a4".
    mScript->DeleteScene(4);
    EXPECT_EQ(Headings(), "S0 S2 S3 S4");
    EXPECT_EQ(Whole().substr(Whole().size() - 3), "\ra4");
    mScript->DeleteScene(0);
    // Indices outside the list delete nothing, so only S0 is gone afterwards.
    mScript->DeleteScene(-1);
    mScript->DeleteScene(9);
    EXPECT_EQ(Headings(), "S2 S3 S4");
    EXPECT_EQ(Whole().substr(0, 3), "S2\r");
}

TEST_F(QSScriptScenesTest, ClearAndCutAreOneStepEach) {
    // The scenes are passed out of text order, and removing one must not make the other removal
    // hit the wrong text.
    mScript->CutScenes(Scenes({3, 1}));
    EXPECT_EQ(Headings(), "S0 S2 S4 S5");
    // These indices count the shortened list, so 0 and 3 are S0 and S5.
    mScript->ClearScenes(Scenes({0, 3}));
    EXPECT_EQ(Headings(), "S2 S4");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S2 S4 S5");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5");
}

TEST_F(QSScriptScenesTest, PastedScenesKeepTheirTextAndProperties) {
    mScript->GetScene(5).SetTitle("Last");
    mScript->CopyScenes(Scenes({1, 5}));
    // Before scene index + 1: between S3 and S4.
    EXPECT_EQ(mScript->PasteScenes(3), std::make_pair(4, 2));
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S1 S5 S4 S5");
    EXPECT_EQ(mScript->GetScene(5).GetTitle(), "Last");
    // S5 had no return after "a5" where it was copied. Pasted in the middle it needs one, or the
    // heading of S4 would run on from its action.
    EXPECT_EQ(mScript->GetScene(5).GetText(), "S5\ra5\r");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5");

    // A pane without a current scene pastes before the first.
    EXPECT_EQ(mScript->PasteScenes(-1), std::make_pair(0, 2));
    EXPECT_EQ(Headings(), "S1 S5 S0 S1 S2 S3 S4 S5");
    // After the last scene, which has no return of its own.
    EXPECT_EQ(mScript->PasteScenes(7), std::make_pair(8, 2));
    EXPECT_EQ(Headings(), "S1 S5 S0 S1 S2 S3 S4 S5 S1 S5");
}

TEST_F(QSScriptScenesTest, DamagedScenesOnTheClipboardChangeNothing) {
    const std::string before = Whole();
    // A count of a million scenes in a few bytes.
    QSMemObject body(0, 64);
    {
        // The format number and the identifier are proper values, so the damage lies in the scenes
        // that the count promises.
        QSOStream stream(&body);
        stream.WriteInt32(QSSceneCopyScrap::kFormat);
        stream.WriteString(QSUUIDTools::ToString(mText->GetUUID()));
        stream.WriteInt32(1000000);
        stream.WriteInt32(0);
    }
    QSMemObject bytes(0, 64);
    {
        QSOStream stream(&bytes);
        // The clipboard data is the body's length followed by the body itself.
        stream.WriteInt32(body.GetLength());
        stream.WriteBytes(body.GetData(), body.GetLength());
    }
    QSClipboard::SetData(kQSSceneScrapClipboardType, bytes, kQSGeneralClipboard);
    EXPECT_THROW(mScript->PasteScenes(0), QSException);
    EXPECT_EQ(Whole(), before);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    // Nothing of the kind on the clipboard pastes nothing.
    QSClipboard::Clear(kQSGeneralClipboard);
    EXPECT_EQ(mScript->PasteScenes(0), std::make_pair(-1, 0));
}

} // namespace

TEST_F(QSScriptScenesTest, SceneRangesFromTheListAreTheScenesOwn) {
    // Action before the first heading, an act's end inside a scene, two headings in a row and
    // an empty heading as the last paragraph.
    Build({{QSElement::kAction, "before"},
           {QSElement::kSceneHeading, "S0"},
           {QSElement::kAction, "a0"},
           {QSElement::kEndOfAct, "END OF ACT ONE"},
           {QSElement::kAction, "b0"},
           {QSElement::kSceneHeading, "S1"},
           {QSElement::kSceneHeading, "S2"},
           {QSElement::kCharacter, "ANNA"},
           {QSElement::kDialogue, "Here."},
           {QSElement::kSceneHeading, ""}});
    const int count = mScript->GetSceneCount();
    ASSERT_EQ(count, 4);
    // The loop runs from -1 to count so that one index beyond each end is compared too. There the
    // two ranges only have to agree on being valid or not.
    for (int index = -1; index <= count; ++index) {
        SCOPED_TRACE(index);
        const QSGenericRange<int> own = mScript->GetScene(index).GetRange();
        const QSGenericRange<int> listed = mScript->GetSceneRange(index);
        EXPECT_EQ(listed.IsValid(), own.IsValid());
        if (own.IsValid()) {
            EXPECT_EQ(listed.start, own.start);
            EXPECT_EQ(listed.end, own.end);
        }
    }
    // Scene 0 starts after "before", which belongs to no scene, and runs across the act's end up
    // to the heading S1.
    EXPECT_EQ(mScript->GetSceneRange(0).start, mStarts[1]);
    EXPECT_EQ(mScript->GetSceneRange(0).end, mStarts[5]);
    // The empty last heading starts where the text ends, at 48.
    EXPECT_EQ(mScript->GetSceneRange(3).start, mText->GetTextLength());
    // After an edit the list is made again first.
    mText->InsertText("more ", QSRangeSpec(mStarts[2], mStarts[2]), false, false);
    EXPECT_EQ(mScript->GetSceneRange(0).end, mScript->GetScene(0).GetRange().end);
}

// The scene list follows edits of the script's text without walking all of it: after each edit
// it answers what a list made again from the whole text answers. "S1" starts at 6, its return
// is at 8, "a1" at 9.
TEST_F(QSScriptScenesTest, TheSceneListFollowsEditsAsAListMadeAgainDoes) {
    using Edit = std::function<void(QSSPText&)>;
    // Each edit is a function that runs later, on the text built for its case. It keeps a copy of
    // the pointer, which stays valid because it points to a string literal.
    const auto insert = [](int at, const char* what) {
        return [at, what](QSSPText& text) {
            text.InsertText(what, QSRangeSpec(at, at), false, false);
        };
    };
    const auto remove = [](int from, int to) {
        return [from, to](QSSPText& text) { text.DeleteText(QSRangeSpec(from, to), -1); };
    };
    // Offsets count the text as the edits before them left it. In the case of three edits the
    // first moves the rest on by one, so remove(20, 22) takes the "3" and the return out of S3,
    // and insert(30) then splits S5 after its "S". In the deletion across scenes, remove(4, 16)
    // leaves "a2" in place of everything from "a0" to "a2".
    const struct Case {
        const char* name;
        std::vector<Edit> edits;
    } cases[] = {
        {"typing inside a heading", {insert(7, "X")}},
        {"typing at a heading's start", {insert(6, "X")}},
        {"typing in an action", {insert(4, "X")}},
        {"a return splitting a heading", {insert(7, "\r")}},
        {"a return at the end of an action", {insert(5, "\r")}},
        {"text with returns pasted over scenes", {insert(4, "x\rINT. Y\rz")}},
        {"a heading's paragraph deleted whole", {remove(6, 9)}},
        {"an action joined to the heading after it", {remove(5, 6)}},
        {"a heading joined to the action after it", {remove(8, 9)}},
        {"a deletion across scenes", {remove(4, 16)}},
        {"edits far apart before one question", {insert(1, "X"), remove(20, 22), insert(30, "\r")}},
        {"typing at the end", {insert(35, "X")}},
        {"a return at the end", {insert(35, "\r")}},
        {"the whole text deleted", {remove(0, 35)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offsets of a case hold only for the unedited text, so it is built again for each
        // one.
        SetUp();
        ASSERT_EQ(mText->GetTextLength(), 35);
        // Asking for the count here puts the scene list to use before the first edit, so that
        // there is a list for the edits to change.
        ASSERT_EQ(mScript->GetSceneCount(), 6);
        for (const Edit& edit : c.edits)
            edit(*mText);
        // This has to be collected before RebuildSceneList, or a rebuilt list would be compared
        // with itself.
        std::vector<int> followed;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            followed.push_back(mScript->GetScene(n).GetParagraphIndex());
        mScript->RebuildSceneList();
        std::vector<int> made;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            made.push_back(mScript->GetScene(n).GetParagraphIndex());
        EXPECT_EQ(followed, made);
    }
}
