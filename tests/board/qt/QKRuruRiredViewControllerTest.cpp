// The Ruru Rired's pane controller: its actions on the board, the status bar's zoom controls,
// the board gone under it, and the pane and model that put it into a script window.
#include "board/qt/QKRuruRiredViewController.h"

#include "board/model/QSBoardCommandNumbers.h"
#include "board/qt/QKRuruRiredModel.h"
#include "board/qt/QKRuruRiredView.h"
#include "board/ruru/RuruEditFixture.h"
#include "core/prefs/QSNamedColor.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/display/FakeSplitPanes.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/display/QKSplitView.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The warnings Qt's message handler receives while it lives.
class CapturedWarnings {
public:
    // Qt takes a plain function pointer as its message handler, so the lambda can capture nothing
    // and reaches the list through a static pointer. Two of these objects must therefore not be
    // alive at once: the end of one clears the pointer the other still needs. The message type is
    // ignored, so debug output is recorded along with warnings.
    CapturedWarnings() {
        sLines = &mLines;
        mPrevious = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                              const QString& text) {
            sLines->push_back(text.toStdString());
        });
    }
    ~CapturedWarnings() {
        // The old handler goes back first. In the other order, a message arriving in between would
        // be written through a null pointer.
        qInstallMessageHandler(mPrevious);
        sLines = nullptr;
    }
    std::vector<std::string> mLines;

private:
    static inline std::vector<std::string>* sLines = nullptr;
    QtMessageHandler mPrevious;
};

} // namespace

class RuruRiredControllerTest : public RuruEditTest {
protected:
    // Runs what making the board and the controller left for the main thread, so a test starts
    // with nothing waiting.
    RuruRiredControllerTest() { mMainThread->Drain(); }

    // Reads the colour from the script's list item and not from the card on the board, so a test
    // sees what the command wrote to the document. The id must name an existing item, since the
    // result is used unchecked.
    QSColor ColorOf(const QSUUID& id) {
        return mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kColor)->GetValue();
    }

    // The two fakes stand before the controller, so they are in place when it is constructed and
    // still there when it is destroyed.
    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mMainThread;
    ScopedFake<QSApp, ValidationApp> mApp;
    QKRuruRiredViewController mController{mScript};
};

TEST_F(RuruRiredControllerTest, ThePlacardShowsTheBoardsLevelAndOneMoreItemForAnyOther) {
    ASSERT_EQ(mController.board(), mBoard);
    QComboBox placard;
    QSlider slider;
    // This fills the placard and also ties it to the board: when its activated signal is emitted
    // below, the board's level changes.
    mController.updateZoomPlacard(placard);
    mController.updateZoomSlider(slider);
    EXPECT_EQ(placard.count(), 9);
    EXPECT_EQ(placard.currentText(), "100%");
    EXPECT_EQ(slider.minimum(), 5);
    EXPECT_EQ(slider.maximum(), 300);
    EXPECT_EQ(slider.value(), 100);

    // The 150% item.
    placard.activated(placard.findText("150%"));
    EXPECT_EQ(mBoard->GetZoomLevel(), 150);
    EXPECT_EQ(placard.currentText(), "150%");

    // The slider at 137: a tenth item, which the next level of the table takes away.
    slider.setValue(137);
    EXPECT_EQ(mBoard->GetZoomLevel(), 137);
    // The slider has already set the board to 137. The placard is updated again here to pick up
    // that level, and as the table has no such entry it gets a tenth item.
    mController.updateZoomPlacard(placard);
    EXPECT_EQ(placard.count(), 10);
    EXPECT_EQ(placard.currentText(), "137%");
    placard.activated(placard.findText("100%"));
    EXPECT_EQ(mBoard->GetZoomLevel(), 100);
    EXPECT_EQ(placard.count(), 9);
    EXPECT_EQ(placard.currentText(), "100%");

    // The slider holds to its limits.
    slider.setValue(1);
    // QSlider brings a value into its range before it reports it, so 1 arrives as 5 and 500 as
    // 300.
    EXPECT_EQ(mBoard->GetZoomLevel(), 5);
    slider.setValue(500);
    EXPECT_EQ(mBoard->GetZoomLevel(), 300);
}

TEST_F(RuruRiredControllerTest, ANewBeatByItsShortcutIsReportedAsSuch) {
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar(&window);
    layout->setMenuBar(bar);
    layout->addWidget(mController.view());
    QMenu* menu = bar->addMenu("Board");
    QAction* item = menu->addAction("New Beat");
    item->setProperty("qsTag", QSBoardCommands::kNewBeat);
    item->setProperty(QKMenuValidation::kActionProperty, "insertNewBeat");
    // PerformItem looks for the action by the name stored on the item, starting from the window,
    // which is why the board view is given the focus below.
    QObject::connect(item, &QAction::triggered, &window,
                     [item, &window] { QKMenuValidation::PerformItem(*item, &window); });
    // The watch has to be on the menu bar before the shortcut arrives, because a QAction's
    // triggered signal does not tell a shortcut from a click.
    QKMenuValidation::WatchMenuBar(*bar);
    window.show();
    mController.ruruRiredView()->setFocus();
    // Drops the events recorded during setup, so the list compared below holds only the two
    // insertions.
    mEvents.clear();

    item->trigger();
    // The shortcut event goes straight to the action, so no key press and no active window are
    // needed. The plain trigger before it stands for a click and is reported as InsertBeat, this
    // one as ShortcutAddBeat.
    QShortcutEvent shortcut(QKeySequence("Ctrl+B"), 0);
    QCoreApplication::sendEvent(item, &shortcut);
    EXPECT_EQ(mEvents, (Calls{"InsertBeat", "ShortcutAddBeat"}));
    EXPECT_EQ(mBoard->GetItemCount(), 6);
}

TEST_F(RuruRiredControllerTest, TheNoneConnectorColourGivesBlack) {
    const QSUUID link = Link("a", "b", QSNamedColor::GetColorAtIndex(2));
    // The connector itself is not selected: with both of its ends chosen, the colour reaches it.
    Select({"a", "b"});
    QAction none("None");
    // The action's text is the input, so setColor depends on the wording of the menu item.
    mController.setColor(&none);
    EXPECT_EQ(ColorOf(link), QSColor::kBlack);
    // Another colour name is taken as the colour menus name it.
    QAction blue("Blue");
    mController.setColor(&blue);
    EXPECT_EQ(ColorOf(link).GetName(), "Blue");
}

TEST_F(RuruRiredControllerTest, TheWindowsOtherItemsStopHereAndAreDisabled) {
    QMenu menu;
    QAction* pdf = menu.addAction("Save as PDF");
    pdf->setProperty(QKMenuValidation::kActionProperty, "saveAsPDF");
    pdf->setProperty("qsTag", 1550);
    // The controller answers to the action although it will not offer it. The search for a
    // responder thus ends here, and the item is disabled instead of being passed further up.
    EXPECT_TRUE(QKResponderChain::RespondsToAction(&mController, "saveAsPDF"));
    EXPECT_FALSE(mController.validateUserInterfaceItem(*pdf));
    // A Board menu item the board knows is validated by the board.
    QAction* connect = menu.addAction("Connect");
    connect->setProperty("qsTag", QSBoardCommands::kConnect);
    Select({"a"});
    // Connecting takes two cards, so the same item is disabled with one selected and enabled with
    // two.
    EXPECT_FALSE(mController.validateUserInterfaceItem(*connect));
    Select({"a", "b"});
    EXPECT_TRUE(mController.validateUserInterfaceItem(*connect));
}

TEST_F(RuruRiredControllerTest, ThePaneHasTheFocusWhileACardsFieldHasIt) {
    // The model owns a second controller on the same script, independent of the fixture's
    // mController.
    QKRuruRiredModel model(std::make_unique<QKRuruRiredViewController>(mScript));
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(other);
    layout->addWidget(model.GetRuruRiredController()->view());
    // A child of the board view, standing for the field of a card being edited. The pane has to
    // count focus anywhere below its view as its own.
    auto* field = new QLineEdit(model.GetRuruRiredController()->ruruRiredView());
    window.show();
    // The focus starts outside the pane, so the first answer is a real no and the later yes comes
    // from the field alone.
    other->setFocus();
    EXPECT_FALSE(model.HasFocus());
    field->setFocus();
    EXPECT_TRUE(model.HasFocus());
    auto* pane = dynamic_cast<QKRuruRiredPane*>(model.GetDisplayPane());
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->HasFocus());
    EXPECT_EQ(pane->GetScript(), &mScript);
    EXPECT_EQ(pane->GetDisplayMode(), 6);
    EXPECT_EQ(model.GetPanelType(), QSPanelType::kRuruRired);
}

// Without a board, the actions that build a command throw their texts, which the responder
// chain's dispatch logs; the ones that forward to the board do nothing.
TEST_F(RuruRiredControllerTest, WithoutABoardActionsLogTheirTextsAndDoNothing) {
    // A script of its own without a board, as the fixture's script already has one.
    QSScript script;
    QKRuruRiredViewController controller(script);
    ASSERT_EQ(controller.board(), nullptr);
    struct Case {
        const char* action;
        const char* text;
    };
    // Several actions share a text: five report the grid, and insertImage reports the same as
    // insertNewBeat. The text alone does not tell which action failed, so the trace below names
    // it.
    const Case cases[] = {
        {"toggleGridSnapping", "Cannot toggle grid::Board does not exist!"},
        {"connectorHandler", "Cannot Connect grid::Board does not exist!"},
        {"alignToGrid", "Cannot toggle grid::Board does not exist!"},
        {"cascadeItems", "Cannot toggle grid::Board does not exist!"},
        {"AlignItemsAsColumn", "Cannot toggle grid::Board does not exist!"},
        {"AlignItemsAsRow", "Cannot toggle grid::Board does not exist!"},
        {"insertNewBeat", "Cannot insert newbeat::Board does not exist!"},
        {"insertImage", "Cannot insert newbeat::Board does not exist!"},
        {"sendToScript", "Cannot send to script::Board does not exist!"},
    };
    QWidget* view = controller.view();
    QAction sender("x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Made anew for each case, so exactly one line is expected and nothing carries over from
        // the previous action.
        CapturedWarnings warnings;
        // The result is true although the action throws: it says that a responder took the action,
        // not that the action succeeded.
        EXPECT_TRUE(QKResponderChain::TryToPerform(view, c.action, &sender));
        ASSERT_EQ(warnings.mLines.size(), 1u);
        EXPECT_NE(warnings.mLines[0].find(c.text), std::string::npos) << warnings.mLines[0];
    }
    // Forwarding actions and the placards stay quiet.
    CapturedWarnings warnings;
    for (const char* action : {"cut", "copy", "paste", "selectAll", "deleteSelection", "zoomIn",
                               "zoomOut", "changeZoomLevel", "setCustomColor"})
        EXPECT_TRUE(QKResponderChain::TryToPerform(view, action, &sender)) << action;
    QComboBox placard;
    controller.updateZoomPlacard(placard);
    // The table's nine items are there even without a board to give a level.
    EXPECT_EQ(placard.count(), 9);
    EXPECT_TRUE(warnings.mLines.empty());
    EXPECT_FALSE(controller.validateUserInterfaceItem(sender));
    QSCommandUIObject none(std::make_shared<FakeCommandUIObject>(16));
    // Called directly and not through the responder chain, so nothing catches the exception on its
    // way to the caller.
    EXPECT_THROW(controller.updateCommand(none), std::runtime_error);
}

TEST_F(RuruRiredControllerTest, AScriptWindowMakesItsRuruRiredPaneOnceInstalled) {
    QSSPDocument document(nullptr);
    QKScriptPaneViewFactory factory(document);
    FakeSplitter splitter;
    FakePaneFactory fakes(splitter);
    QKSplitView splitView(splitter, fakes);
    // This registers the maker for the whole process and has to come before the factory is asked
    // for the pane.
    QKInstallRuruRiredPanes();
    ASSERT_TRUE(factory.MakesViewOf(QSPanelType::kRuruRired));
    const std::unique_ptr<QSView> view = factory.CreateView(QSPanelType::kRuruRired, splitView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPanelType(), QSPanelType::kRuruRired);
    ASSERT_NE(QKScriptPaneViewFactory::PaneWidget(*view), nullptr);
    // Puts an empty maker in the place of the installed one, so later tests in this process do not
    // find it.
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kRuruRired, {});
}
