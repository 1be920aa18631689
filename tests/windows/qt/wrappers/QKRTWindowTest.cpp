#include "windows/qt/wrappers/QKRTWindow.h"
#include "support/windows/qt/ScriptWindowFixture.h"
#include "document/QSRTDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "views/panes/QSTextDisplay.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

TEST(TextWindowTest, TheWindowShowsTheDocumentsTextWithItsSelectionAndTheFocus) {
    QSFlagPlatformDocument owner{new QSRTDocument(&owner)};
    QSRozavDocument* document = dynamic_cast<QSRTDocument*>(owner.GetDocument());
    ASSERT_NE(document, nullptr);
    QSRozavText& text = *document->GetRozavText();
    text.InsertText("Plain words.", QSRangeSpec(0), false, false);
    text.Selection().SetSelection(QSRangeSpec(2, 5), false);

    QWidget widget;
    auto view = std::make_unique<TextPane>(text);
    TextPane* pane = view.get();
    widget.show();
    pane->GetWidget()->setParent(&widget);
    pane->GetWidget()->show();
    QApplication::processEvents();
    QKRTWindow window(&widget, &owner, std::move(view));

    EXPECT_EQ(window.GetDocument(), document);
    EXPECT_EQ(window.GetText(), &text);
    EXPECT_EQ(window.GetSharedText().get(), &text);
    EXPECT_EQ(window.GetActiveTextPane(), pane->View().displayPane());
    EXPECT_EQ(window.GetView(), pane);
    const QSResolvedRange selection = window.GetActiveTextDisplay()->GetSelectionRange();
    EXPECT_EQ(selection.start, 2);
    EXPECT_EQ(selection.end, 5);
    EXPECT_TRUE(pane->IsFocused());
    EXPECT_EQ(QKDocumentWindow::GetSPText(&window), nullptr);
}

} // namespace
