/*
 * Runs script panes the way a split window does: two views, each with a text controller of its own
 * over one shared text, side by side in a window that is really shown. The cases move focus
 * between the panes and watch which activation is posted, switch panes by notification, copy
 * scroll state, and follow who holds the panel, the spelling checker and the document's spelling
 * manager. Focus depends on an active window, so the fixture waits for that before a case starts.
 * Two cases destroy a view midway to see what goes with it.
 */
#include "views/qt/controller/QKScriptView.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSSPTextSpellMgr.h"
#include "support/spelling/PaneChecker.h"
#include "support/views/PaneActivationRecorder.h"
#include "support/views/qt/controller/ShownController.h"
#include "views/qt/controller/QKRTView.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace qs::test;
using namespace QSNotificationNames;

namespace {

// A window split in two script panes over the sample, as a split view holds them.
class QKScriptViewTest : public ShownControllerTest {
protected:
    // The loop runs over the addresses of the members, so one body fills both. The window wait is
    // an EXPECT because gtest's fatal ASSERT can't be used in a constructor.
    QKScriptViewTest() {
        auto* layout = new QHBoxLayout(&mWindow);
        for (auto* view : {&mFirst, &mSecond}) {
            *view = std::make_unique<QKScriptView>(
                std::make_unique<QKRozavTextViewController>(SharedText()), &mPlatform);
            layout->addWidget((*view)->GetViewController()->view());
        }
        mWindow.resize(1200, 800);
        mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    }

    static QSSubject* PaneOf(QKScriptView& view) { return view.GetDisplayPane(); }

    // Declared before the views and so destroyed after them: each view goes while the window
    // holding its panel still stands.
    QWidget mWindow;
    std::unique_ptr<QKScriptView> mFirst;
    std::unique_ptr<QKScriptView> mSecond;
};

} // namespace

TEST_F(QKScriptViewTest, FocusFromTheOtherPanePostsOneActivation) {
    ASSERT_TRUE(mFirst->Focus());
    // Made after the first focus, so that activation isn't in its list; focusing the pane that
    // already has the focus must leave the list empty.
    PaneActivationRecorder activations;

    EXPECT_TRUE(mFirst->Focus());
    EXPECT_TRUE(activations.mSubjects.empty());

    EXPECT_TRUE(mSecond->Focus());
    EXPECT_TRUE(mSecond->IsFocused());
    EXPECT_FALSE(mFirst->IsFocused());
    EXPECT_EQ(activations.mSubjects, std::vector<QSSubject*>{PaneOf(*mSecond)});
}

TEST_F(QKScriptViewTest, AHiddenPaneIgnoresSwitchDocumentPane) {
    mFirst->Focus();
    // The same notification is posted for the same pane twice, hidden and then shown, so
    // visibility alone decides whether it takes the focus.
    mSecond->Hide();
    QSNotificationCenter::The().PostNotification(kSwitchDocumentPane, PaneOf(*mSecond));
    EXPECT_TRUE(mFirst->IsFocused());

    mSecond->GetViewController()->view()->show();
    QSNotificationCenter::The().PostNotification(kSwitchDocumentPane, PaneOf(*mSecond));
    EXPECT_TRUE(mSecond->IsFocused());
}

TEST_F(QKScriptViewTest, ANewPaneTakesTheScrollPositionOfATextPaneOnly) {
    mFirst->GetTextPane()->SetScrollPosition({0, 480});
    mSecond->CopyStateFrom(*mFirst);
    EXPECT_EQ(mSecond->GetTextPane()->GetScrollPosition(), (QSGenericPoint<int>{0, 480}));

    // A rich-text pane is a text pane too, whatever document it shows.
    QKRTView richText(std::make_unique<QKRozavTextViewController>(SharedText()));
    EXPECT_TRUE(richText.IsRichTextView());
    EXPECT_EQ(richText.GetPanelType(), QSPanelType::kScript);
    EXPECT_FALSE(mFirst->IsRichTextView());
    EXPECT_EQ(mFirst->GetPanelType(), QSPanelType::kScript);
}

TEST_F(QKScriptViewTest, TheViewReachesItsTextAndRulerAndTakesItsPanelAlongWhenDestroyed) {
    EXPECT_EQ(mFirst->GetScriptText(), &Text());
    EXPECT_EQ(mFirst->GetSharedText().get(), &Text());
    EXPECT_EQ(mFirst->GetOwner(), &mPlatform);
    EXPECT_EQ(mFirst->GetNativeView(), mFirst->GetController().rozavTextView());

    mFirst->ShowRuler(true);
    EXPECT_TRUE(mFirst->GetController().isRulerShown());
    mFirst->ShowRuler(false);
    EXPECT_FALSE(mFirst->GetController().isRulerShown());
    mFirst->SetSharesWindow(true);
    EXPECT_TRUE(mFirst->GetController().rozavTextView()->sharesWindow());
    mFirst->SetSharesWindow(false);
    EXPECT_FALSE(mFirst->GetController().rozavTextView()->sharesWindow());

    // A QPointer turns null when its widget is deleted, which shows the panel going with its view
    // although it sits in the window's layout.
    const QPointer<QWidget> panel = mFirst->GetViewController()->view();
    mFirst.reset();
    EXPECT_TRUE(panel.isNull());
}

// The rich-text window's pane and the title page's spell their text as it is typed, by the
// policy that ignores no word, and let the checker go with the pane.
TEST_F(QKScriptViewTest, ARichTextPaneSpellsItsText) {
    auto richText =
        std::make_unique<QKRTView>(std::make_unique<QKRozavTextViewController>(SharedText()));
    QKRozavTextPP* pane = richText->GetTextPane();
    ASSERT_NE(pane, nullptr);
    // This share keeps the checker alive past its pane, so a count of 1 after the reset means this
    // local is its last holder.
    const std::shared_ptr<QSAutoSpellChecker> checker = CheckerOf(*pane);
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(SpellingOf(*pane)->IsAutoSpellEnabled());
    ASSERT_NE(checker->GetManager(), nullptr);
    EXPECT_EQ(dynamic_cast<QSSPTextSpellMgr*>(checker->GetManager().get()), nullptr)
        << "a rich text's own manager, not a script's";
    richText.reset();
    EXPECT_EQ(checker.use_count(), 1) << "the pane let its checker go";
}

TEST_F(QKScriptViewTest, TheDocumentKeepsTheSpellingManagerOfItsNewestPane) {
    // The fixture has built two panes by now, so the document already has a script's manager.
    // Holding it here keeps the object alive, so a new manager can't reuse its address and compare
    // equal to it.
    const std::shared_ptr<QSSpellCheck> kept = Document().GetSpellChecker();
    ASSERT_NE(dynamic_cast<QSSPTextSpellMgr*>(kept.get()), nullptr);

    auto third = std::make_unique<QKScriptView>(
        std::make_unique<QKRozavTextViewController>(SharedText()), &mPlatform);
    EXPECT_NE(Document().GetSpellChecker(), kept) << "a new pane's manager replaces the last";
    EXPECT_NE(Document().GetSpellChecker(), nullptr);

    // A pane of no document hands its manager to nobody.
    const std::shared_ptr<QSSpellCheck> before = Document().GetSpellChecker();
    auto orphan = std::make_unique<QKScriptView>(
        std::make_unique<QKRozavTextViewController>(SharedText()), nullptr);
    EXPECT_EQ(Document().GetSpellChecker(), before);
}
