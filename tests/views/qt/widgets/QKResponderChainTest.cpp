/*
 * Checks how an action named by a string finds the object that answers it. The chain starts at a
 * widget and climbs through its parents to the window, with each object's controller right after
 * it and the application last. Performing, validating and finding all walk that order and stop at
 * the first object that fits. The last test covers where the chain starts: at the focus widget, or
 * at an earlier one when tracking is on and the focus has gone to a widget that takes none.
 */
#include "views/qt/widgets/QKResponderChain.h"

#include "views/qt/widgets/QKCommandValidator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers "paste" and validates every item with its fixed answer.
class Responder : public QWidget, public QKUserInterfaceValidations {
    Q_OBJECT

public:
    Responder(bool answer, std::vector<std::string>& log, QWidget* parent = nullptr)
        : QWidget(parent), mAnswer(answer), mLog(log) {}
    bool validateUserInterfaceItem(QAction&) override { return mAnswer; }

public slots:
    // A slot, so that Qt's meta-object can find it by name. It logs the object's name, which tells
    // the inner responder from the window.
    void paste() { mLog.push_back(objectName().toStdString()); }

private:
    bool mAnswer;
    std::vector<std::string>& mLog;
};

// A controller that answers "selectAll" alone.
class Controller : public QObject {
    Q_OBJECT

public:
    explicit Controller(std::vector<std::string>& log) : mLog(log) {}

public slots:
    void selectAll() { mLog.push_back("controller"); }
    // Both forms: the one that takes the sender is chosen.
    void changeZoomLevel() { mLog.push_back("without sender"); }
    // Logs the sender it was given, or that there was none, so the tests can tell which form ran
    // and with what.
    void changeZoomLevel(QObject* sender) {
        mLog.push_back(sender ? sender->objectName().toStdString() : "null sender");
    }

private:
    std::vector<std::string>& mLog;
};

// A window with a responder inside it and a plain widget inside that. The leaf answers none of the
// actions tried, so these have to travel up from it.
class QKResponderChainTest : public ::testing::Test {
protected:
    QKResponderChainTest() {
        mWindow.setObjectName("window");
        mInner->setObjectName("inner");
        mLeaf->setObjectName("leaf");
        QKResponderChain::SetController(&mWindow, &mWindowController);
    }

    // Declared first, as the responders and the controller keep a reference to it.
    std::vector<std::string> mLog;
    Responder mWindow{true, mLog};
    // Answers no where the window answers yes, so a result shows which of the two was asked.
    Responder* mInner = new Responder(false, mLog, &mWindow);
    QWidget* mLeaf = new QWidget(mInner);
    Controller mWindowController{mLog};
};

TEST_F(QKResponderChainTest, TheChainRunsUpToTheWindowAndItsControllerThenTheApplication) {
    Controller leafController(mLog);
    QKResponderChain::SetController(mLeaf, &leafController);
    // A controller stands directly after its own widget and before that widget's parent.
    const std::vector<QObject*> expected = {mLeaf, &leafController, mInner, &mWindow,
                                            &mWindowController, qApp};
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    QKResponderChain::SetController(mLeaf, nullptr);
    // A null controller takes the entry out again: leaf, inner, window, the window's controller
    // and the application remain.
    EXPECT_EQ(QKResponderChain::Chain(mLeaf).size(), 5U);
    EXPECT_TRUE(QKResponderChain::Chain(nullptr).empty());
}

TEST_F(QKResponderChainTest, AControllersOwnControllerFollowsItOnceEach) {
    // A document answers after its window's controller.
    Controller document(mLog);
    // A controller is a plain object and can have a controller too, so the chain follows these
    // links before it goes on.
    QKResponderChain::SetController(&mWindowController, &document);
    const std::vector<QObject*> expected = {mLeaf, mInner, &mWindow, &mWindowController,
                                            &document, qApp};
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    // A loop of controllers ends where it comes back.
    QKResponderChain::SetController(&document, &mWindowController);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    // The shortest loop, an object that is its own controller: it still appears once.
    QKResponderChain::SetController(&document, &document);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
}

TEST_F(QKResponderChainTest, AControllerDeletedMeanwhileDropsOutOfTheChain) {
    auto controller = std::make_unique<Controller>(mLog);
    QKResponderChain::SetController(mLeaf, controller.get());
    // The link is not cleared by hand; the chain has to notice the deletion and not hand out a
    // dead pointer.
    controller.reset();
    EXPECT_EQ(QKResponderChain::GetController(mLeaf), nullptr);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf).size(), 5U);
}

TEST_F(QKResponderChainTest, AnActionIsAnsweredByTheFirstResponderThatHasIt) {
    // Only asks. It runs nothing, so it leaves no entry in the log.
    EXPECT_TRUE(QKResponderChain::ChainRespondsToAction(mLeaf, "paste"));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "paste"));
    // The window's controller answers what no widget does.
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "selectAll"));
    EXPECT_FALSE(QKResponderChain::ChainRespondsToAction(mLeaf, "nobodysAction"));
    EXPECT_FALSE(QKResponderChain::TryToPerform(mLeaf, "nobodysAction"));
    // A signal is no action.
    EXPECT_FALSE(QKResponderChain::RespondsToAction(mLeaf, "destroyed"));
    // One entry for each action that was performed. The window has paste as well, but "inner"
    // comes first and ends the search.
    EXPECT_EQ(mLog, (std::vector<std::string>{"inner", "controller"}));
}

TEST_F(QKResponderChainTest, AnActionThatTakesTheSenderIsGivenIt) {
    QAction item("150%");
    item.setObjectName("item");
    EXPECT_TRUE(QKResponderChain::ChainRespondsToAction(mLeaf, "changeZoomLevel"));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "changeZoomLevel", &item));
    // With no sender given, the form with the parameter is still the one chosen, and it receives
    // null.
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "changeZoomLevel"));
    EXPECT_EQ(mLog, (std::vector<std::string>{"item", "null sender"}));
}

TEST_F(QKResponderChainTest, TheFirstValidatorsAnswerWinsOverLaterOnes) {
    QAction item("Paste");
    // Called with the first validator found. What it answers is the result, and a no is not passed
    // on to the next.
    const auto validate = [&item](QKUserInterfaceValidations& validator) {
        return validator.validateUserInterfaceItem(item);
    };
    // The inner responder says no before the window would say yes.
    EXPECT_FALSE(
        QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(mLeaf, validate));
    // Starting at the window leaves the inner responder out, so the yes is heard.
    EXPECT_TRUE(QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(
        &mWindow, validate));
    // Nothing in this widget's chain validates, and then the answer is no.
    QWidget alone;
    EXPECT_FALSE(
        QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(&alone, validate));
    EXPECT_EQ(QKResponderChain::Find<QKUserInterfaceValidations>(mLeaf), mInner);
}

TEST_F(QKResponderChainTest, TheFirstResponderIsTheFocusWidgetElseTheWindow) {
    // No child has been given the focus yet, so the window itself answers.
    EXPECT_EQ(QKResponderChain::FirstResponder(&mWindow), &mWindow);
    mLeaf->setFocusPolicy(Qt::StrongFocus);
    mLeaf->setFocus();
    EXPECT_EQ(QKResponderChain::FirstResponder(&mWindow), mLeaf);
    EXPECT_EQ(QKResponderChain::FirstResponder(nullptr), nullptr);
}

// A window with two widgets that take the focus and a placard that takes none, and the
// moments when the placard has the focus.
TEST(QKFirstResponderTest, AWidgetThatTakesNoFocusLeavesTheFirstResponderWhereItWas) {
    // Whether the window is never tracked, tracked before any widget has the focus, or only after
    // the first has it.
    enum class Tracking { kNone, kFromTheStart, kOnceFocused };
    const struct Case {
        const char* what;
        Tracking tracking;
        // Run while the placard has the focus; answers the widget expected then.
        std::function<QWidget*(QWidget& first, QWidget& second, QWidget& placard)> meanwhile;
    } cases[] = {
        {"tracked from the start", Tracking::kFromTheStart,
         [](QWidget& first, QWidget&, QWidget&) { return &first; }},
        {"tracked once the first had the focus", Tracking::kOnceFocused,
         [](QWidget& first, QWidget&, QWidget&) { return &first; }},
        {"the second took the focus in between", Tracking::kFromTheStart,
         [](QWidget&, QWidget& second, QWidget& placard) {
             // The remembered widget has to follow the focus: the last one that takes focus
             // counts, not the first ever seen.
             second.setFocus();
             placard.setFocus();
             return &second;
         }},
        {"the first hidden", Tracking::kFromTheStart,
         [](QWidget& first, QWidget&, QWidget& placard) {
             // A hidden widget cannot stay first responder, so the answer falls back to the one
             // that has the focus.
             first.hide();
             return &placard;
         }},
        {"the first deleted", Tracking::kFromTheStart,
         [](QWidget& first, QWidget&, QWidget& placard) {
             // The window drops a deleted child by itself. Nothing after this may use first, and
             // the loop only compares the returned pointer.
             delete &first;
             return &placard;
         }},
        {"not tracked", Tracking::kNone,
         [](QWidget&, QWidget&, QWidget& placard) { return &placard; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so tracking and focus from one do not reach the next.
        QWidget window;
        auto* first = new QWidget(&window);
        auto* second = new QWidget(&window);
        auto* placard = new QWidget(&window);
        first->setFocusPolicy(Qt::StrongFocus);
        // Unlike the first, it takes the focus by click only, and that is still enough to count as
        // taking it.
        second->setFocusPolicy(Qt::ClickFocus);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (c.tracking == Tracking::kFromTheStart)
            QKResponderChain::TrackFirstResponder(window);
        first->setFocus();
        // The focus change has already happened here, so tracking has to pick up the widget that
        // has the focus now.
        if (c.tracking == Tracking::kOnceFocused)
            QKResponderChain::TrackFirstResponder(window);
        EXPECT_EQ(QKResponderChain::FirstResponder(&window), first);
        // The placard keeps Qt's default policy of no focus. That policy only stops the user's
        // clicks and Tab; a call to setFocus still moves the focus, as the next line makes sure.
        placard->setFocus();
        ASSERT_EQ(window.focusWidget(), placard);
        QWidget* expected = c.meanwhile(*first, *second, *placard);
        EXPECT_EQ(QKResponderChain::FirstResponder(&window), expected);
    }
}

} // namespace

#include "QKResponderChainTest.moc"
