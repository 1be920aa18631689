#include "script/undo/QSRozavUndoAttrStrs.h"

#include "core/commands/QSUndoMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSRozavUndoAttrStrsAtom.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;

namespace {

class QSRozavUndoAttrStrsTest : public EngineTextTest {
protected:
    QSRozavUndoAttrStrsTest()
        : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
        mText->InsertText("0123456789\rabcdefghij", qs::textinterface::range::DOCUMENT, false,
                          false);
    }

    std::string Text() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }
    bool BoldAt(int offset) {
        return (mText->GetFontSpec(QSRangeSpec(offset, offset + 1)).GetStyle() &
                QSFontSpec::kBold) != 0;
    }
    void Report(QSRozavUndo& undo, std::int32_t start, std::int32_t end, std::int32_t kind,
                int from, int to) {
        undo.SetValue(start, from);
        undo.SetValue(end, to);
        undo.SetValue(kind, 0);
    }
    static const QSRozavUndoAttrStrsAtom& AtomOf(const QSUndoObject& undo) {
        return dynamic_cast<const QSRozavUndoAttrStrsAtom&>(
            *dynamic_cast<const QSRozavUndo&>(undo).GetAtoms().at(0));
    }

    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
};

TEST_F(QSRozavUndoAttrStrsTest, AStylesChangeComesBackWithoutTouchingTheCharacters) {
    QSRozavUndoAttrStrs undo(23, mText.get());
    Report(undo, 12, 13, QSRozavUndoAttrStrsAtom::kStylesKind, 2, 6);
    ASSERT_EQ(undo.GetAtoms().size(), 1u);
    EXPECT_EQ(AtomOf(undo).GetKind(), QSRozavUndoAttrStrsAtom::kStylesKind);
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(2, 6),
                         false);
    ASSERT_TRUE(BoldAt(3));

    const std::unique_ptr<QSUndoObject> inverse = undo.Undo();
    EXPECT_FALSE(BoldAt(3));
    EXPECT_EQ(Text(), "0123456789\rabcdefghij");
    ASSERT_NE(inverse, nullptr);
    EXPECT_EQ(AtomOf(*inverse).GetKind(), QSRozavUndoAttrStrsAtom::kStylesInverseKind);
    const std::unique_ptr<QSUndoObject> again = inverse->Undo();
    EXPECT_TRUE(BoldAt(3));
    EXPECT_FALSE(BoldAt(7));
}

TEST_F(QSRozavUndoAttrStrsTest, ADeletionComesBackWithItsParagraphFormats) {
    QSParagraphDesc indented = mText->GetParagraphSpec(QSRangeSpec(12));
    indented.SetLeftIndent(36);
    mText->SetParagraphSpec(indented, QSRangeSpec(12));
    const QSParagraphDesc before = mText->GetParagraphSpec(QSRangeSpec(12));

    QSRozavUndoAttrStrs undo(24, mText.get());
    Report(undo, 5, 6, QSRozavUndoAttrStrsAtom::kDeletionKind, 8, 14);
    ASSERT_EQ(undo.GetAtoms().size(), 1u);
    EXPECT_EQ(AtomOf(undo).GetParagraphFormats().size(), 2u);
    mText->Editing().RemoveText(QSRangeSpec(8, 14));
    ASSERT_EQ(Text(), "01234567defghij");

    const std::unique_ptr<QSUndoObject> inverse = undo.Undo();
    EXPECT_EQ(Text(), "0123456789\rabcdefghij");
    EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(12)), before);
    EXPECT_EQ(AtomOf(*inverse).GetKind(), QSRozavUndoAttrStrsAtom::kInsertedKind);
    const std::unique_ptr<QSUndoObject> again = inverse->Undo();
    EXPECT_EQ(Text(), "01234567defghij");
    EXPECT_EQ(AtomOf(*again).GetKind(), QSRozavUndoAttrStrsAtom::kDeletionKind);
}

TEST_F(QSRozavUndoAttrStrsTest, ARangeNeverSetCapturesNothing) {
    QSRozavUndoAttrStrs onlyStart(23, mText.get());
    onlyStart.SetValue(5, 3);
    EXPECT_TRUE(onlyStart.IsEmpty());
    // A style operation that reports no range first.
    QSRozavUndoAttrStrs noRange(23, mText.get());
    noRange.SetValue(QSRozavUndoAttrStrsAtom::kStylesKind, 0);
    EXPECT_TRUE(noRange.IsEmpty());
    const std::unique_ptr<QSUndoObject> inverse = noRange.Undo();
    EXPECT_TRUE(inverse->IsEmpty());
    EXPECT_EQ(Text(), "0123456789\rabcdefghij");
}

// In a script text the objects of the range come back whole: a dual dialogue with the columns
// it had, and the font of its two units.
class ScriptUndoAttrStrsTest : public ScriptTextTest {
protected:
    std::string Text() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }
    std::string LeftColumn(int at) {
        QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText* left = object.GetLeftText();
        return left->GetText(QSRangeSpec(0, left->GetTextLength()), 0);
    }
    bool BoldAt(int offset) {
        return (mText->GetFontSpec(QSRangeSpec(offset, offset + 2)).GetStyle() &
                QSFontSpec::kBold) != 0;
    }
    void Report(QSRozavUndo& undo, std::int32_t start, std::int32_t end, std::int32_t kind,
                int from, int to) {
        undo.SetValue(start, from);
        undo.SetValue(end, to);
        undo.SetValue(kind, 0);
    }
};

TEST_F(ScriptUndoAttrStrsTest, ADeletedDualDialogueComesBackWithItsColumnsAndFont) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), true, 0, false), at);
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)),
                         QSRangeSpec(at, at + 2), false);
    const std::string before = Text();
    const std::string left = LeftColumn(at);
    ASSERT_EQ(left, "BOB\r(quietly)\rEggs again.\r");

    QSRozavUndoAttrStrs undo(24, mText);
    Report(undo, 5, 6, QSRozavUndoAttrStrsAtom::kDeletionKind, mStarts[1], at + 3);
    ASSERT_EQ(undo.GetAtoms().size(), 1u);
    const auto& atom = dynamic_cast<const QSRozavUndoAttrStrsAtom&>(*undo.GetAtoms().at(0));
    ASSERT_EQ(atom.GetEmbeddedRefs().size(), 1u);
    EXPECT_EQ(atom.GetEmbeddedRefs().front().offset, at);
    mText->Editing().RemoveText(QSRangeSpec(mStarts[1], at + 3));

    const std::unique_ptr<QSUndoObject> inverse = undo.Undo();
    EXPECT_EQ(Text(), before);
    ASSERT_EQ(mText->Embedded().GetEmbeddedRefAt(at).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(LeftColumn(at), left);
    EXPECT_TRUE(BoldAt(at));
    // Redone, the range goes again.
    const std::unique_ptr<QSUndoObject> again = inverse->Undo();
    EXPECT_EQ(mText->GetTextLength(), int(before.size()) - (at + 3 - mStarts[1]));
}

TEST_F(ScriptUndoAttrStrsTest, AStylesChangeBringsBackTheColumnsItRewrote) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), true, 0, false), at);
    // The object is made as the recording begins, at the selection the change starts from.
    mText->SetSelectionRange(QSRangeSpec(0, 4), false);
    QSRozavUndoAttrStrs undo(23, mText);
    Report(undo, 12, 13, QSRozavUndoAttrStrsAtom::kStylesKind, at, at + 2);
    {
        // What resolving a change inside the columns does: the object's data is written anew.
        QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        object.GetLeftText()->InsertText("Toast. ", QSRangeSpec(14, 14), false, false);
        object.WriteToEmbed();
    }
    ASSERT_EQ(LeftColumn(at), "BOB\r(quietly)\rToast. Eggs again.\r");

    mText->SetSelectionRange(QSRangeSpec(at, at), false);
    const std::unique_ptr<QSUndoObject> inverse = undo.Undo();
    EXPECT_EQ(LeftColumn(at), "BOB\r(quietly)\rEggs again.\r");
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(0, 4))
        << "the object is put back where it stood, the selection as the change began";
    const std::unique_ptr<QSUndoObject> again = inverse->Undo();
    EXPECT_EQ(LeftColumn(at), "BOB\r(quietly)\rToast. Eggs again.\r");
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(at, at))
        << "the redo leaves the selection the undo found";
}

} // namespace
