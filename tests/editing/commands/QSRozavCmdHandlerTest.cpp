#include "editing/commands/QSTextPaneCommandHandler.h"

#include "core/commands/QSUndoMgr.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSRozavCmdHandlerTest : public EngineTextTest {
protected:
    QSRozavCmdHandlerTest() : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
        mText->InsertText("one Two\rthree", range::DOCUMENT, false, false);
        mText->SetSelection(QSRangeSpec(0, 7), false);
    }

    std::string All() { return mText->GetText(range::DOCUMENT, 0); }
    QSFontDesc FontAt(int offset) { return mText->GetFontSpec(QSRangeSpec(offset, offset + 1)); }
    int32_t Alignment() { return mText->GetParagraphSpec(QSRangeSpec(0, 0)).GetAlignment(); }
    int32_t Spacing() { return mText->GetParagraphSpec(QSRangeSpec(0, 0)).GetSpacing(); }
    int32_t TopAction() { return dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(); }

    ScopedFixedWidthLayout mLayout;
    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
    FakeEditingPane mPane{mText.get()};
    QSTextPaneCommandHandler mHandler{mPane, mText};
};

} // namespace

TEST_F(QSRozavCmdHandlerTest, EachOperationIsOneUndoStepThatUndoTakesBack) {
    const std::u16string pageBreak(
        1, PgEngineGetRecordGlobals(mText->GetRozavRef())->special_chars.page_break_char);
    struct Case {
        const char* name;
        std::function<void()> operation;
        int32_t action;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"bold", [&] { mHandler.ToggleStyle(QSFontSpec::kBold); }, 6,
         [&] { return (FontAt(5).GetStyle() & QSFontSpec::kBold) != 0; }},
        {"size from a title", [&] { mHandler.SetSizeFromTitle("18"); }, 6,
         [&] { return FontAt(5).GetSize() == 18; }},
        {"centred", [&] { mHandler.SetAlignment(QSParagraphSpec::kAlignCenter); }, 10,
         [&] { return Alignment() == QSParagraphSpec::kAlignCenter; }},
        {"double spacing", [&] { mHandler.SetSpacing(QSParagraphSpec::kDoubleSpacing); }, 10,
         [&] { return Spacing() == QSParagraphSpec::kDoubleSpacing; }},
        {"page break", [&] { mHandler.InsertPageBreak(); }, 19,
         [&] { return mText->GetText16(range::DOCUMENT, 0) == pageBreak + u"\rthree"; }},
        {"case", [&] { mHandler.ToggleCase(); }, 18, [&] { return All() == "ONE TWO\rthree"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->SetSelection(QSRangeSpec(0, 7), false);
        c.operation();
        EXPECT_TRUE(c.done());
        ASSERT_TRUE(mUndo.CanUndo());
        EXPECT_EQ(TopAction(), c.action);
        mUndo.Undo();
        EXPECT_FALSE(c.done());
        EXPECT_FALSE(mUndo.CanUndo());
        EXPECT_EQ(All(), "one Two\rthree");
        mUndo.ClearRedo();
    }
}

TEST_F(QSRozavCmdHandlerTest, TogglesGoBothWaysAndCaseKeepsEachCharactersStyle) {
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int32_t(QSFontSpec::kItalic)), QSRangeSpec(4, 5),
                         false);
    mHandler.ToggleCase();
    EXPECT_EQ(All(), "ONE TWO\rthree");
    EXPECT_NE(FontAt(4).GetStyle() & QSFontSpec::kItalic, 0u);
    EXPECT_EQ(FontAt(5).GetStyle() & QSFontSpec::kItalic, 0u);
    mHandler.ToggleCase();
    EXPECT_EQ(All(), "one two\rthree");
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(0, 7));

    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.UpdateStyle(element, QSFontSpec::kBold);
    EXPECT_TRUE(item.mChecked);
    EXPECT_TRUE(item.mEnabled);
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.UpdateStyle(element, QSFontSpec::kBold);
    EXPECT_FALSE(item.mChecked);
    // Plain takes every style off, italic included.
    mHandler.ToggleStyle(0);
    EXPECT_EQ(FontAt(4).GetStyle() & QSFontSpec::kAllStyles, 0u);
    mHandler.UpdateStyle(element, 0);
    EXPECT_TRUE(item.mChecked);
}

TEST_F(QSRozavCmdHandlerTest, UpdatesCheckWhatTheSelectionHas) {
    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mHandler.SetSizeFromTitle("18 pt");
    item.mTitle = "18";
    mHandler.UpdateSize(element);
    EXPECT_TRUE(item.mChecked);
    item.mTitle = "12";
    mHandler.UpdateSize(element);
    EXPECT_FALSE(item.mChecked);

    mHandler.SetAlignment(QSParagraphSpec::kAlignRight);
    mHandler.UpdateAlignment(element, QSParagraphSpec::kAlignRight);
    EXPECT_TRUE(item.mChecked);
    mHandler.UpdateAlignment(element, QSParagraphSpec::kAlignLeft);
    EXPECT_FALSE(item.mChecked);
    mHandler.UpdateSpacing(element, QSParagraphSpec::kSingleSpacing);
    EXPECT_TRUE(item.mChecked);

    mHandler.ToggleInvisibles();
    mHandler.UpdateInvisibles(element);
    EXPECT_TRUE(item.mChecked);
    EXPECT_TRUE(mText->AreInvisiblesShown());
}

TEST_F(QSRozavCmdHandlerTest, RefusedSizesAReadOnlyTextAndAGoneTextChangeNothing) {
    for (const char* title : {"", "big", "0", "201", "-4"})
        mHandler.SetSizeFromTitle(title);
    EXPECT_FALSE(mUndo.CanUndo());

    mText->SetReadOnly(true);
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.ToggleCase();
    mHandler.InsertPageBreak();
    mHandler.SetAlignment(QSParagraphSpec::kAlignCenter);
    EXPECT_EQ(All(), "one Two\rthree");
    EXPECT_EQ(FontAt(1).GetStyle() & QSFontSpec::kBold, 0u);
    EXPECT_FALSE(mUndo.CanUndo());
    FakeCommandUIObject item;
    item.mEnabled = true;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mHandler.UpdateCommon(element);
    EXPECT_FALSE(item.mEnabled);

    QSRozavCmdHandler orphan{std::weak_ptr<QSRozavText>()};
    orphan.ToggleCase();
    orphan.Cut();
    orphan.UpdateCommon(element);
    EXPECT_FALSE(item.mEnabled);
}
