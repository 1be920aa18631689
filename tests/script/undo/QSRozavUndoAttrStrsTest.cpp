#include "script/undo/QSRozavUndoAttrStrs.h"

#include "core/commands/QSUndoMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/undo/QSRozavUndoAttrStrsAtom.h"
#include "support/enginetext/EngineTextFixture.h"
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
    QSRozavUndoAttrStrsTest() : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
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
    mText->RemoveText(QSRangeSpec(8, 14));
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

} // namespace
