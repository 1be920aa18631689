/*
 * Checks that the view factory makes no index card view until QKInstallIndexCardViews has run, and
 * that it then makes a scene view whose pane works on the script of the factory's own document.
 * The null check has to come before the install call, since makers are registered through a static
 * function and not on one factory object.
 */
#include "indexcards/qt/QKIndexCardViews.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "indexcards/qt/QKIndexCardPane.h"
#include "outline/qt/QKSceneView.h"
#include "windows/display/QKSplitView.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/display/QKSPSplitView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QKIndexCardViewsTest, OnceInstalledEveryWindowMakesIndexCardsOverItsScript) {
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    auto& document = static_cast<QSSPDocument&>(*platform.GetDocument());
    QKScriptPaneViewFactory factory(document);
    QKSPSplitView splitter(&QKScriptPaneViewFactory::PaneWidget);
    QKSplitView panes(splitter, factory);
    EXPECT_EQ(factory.CreateView(QSPanelType::kIndexCards, panes), nullptr);

    QKInstallIndexCardViews();
    std::unique_ptr<QSView> view = factory.CreateView(QSPanelType::kIndexCards, panes);
    auto* cards = dynamic_cast<QKSceneView*>(view.get());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->GetPanelType(), QSPanelType::kIndexCards);
    auto* pane = dynamic_cast<QKIndexCardPane*>(cards->GetPane());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetScript(), &document.GetScript());
    EXPECT_NE(QKScriptPaneViewFactory::PaneWidget(*view), nullptr);
    // The registration outlives this factory, so an empty maker replaces it before other tests
    // run.
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kIndexCards, {});
}

} // namespace
