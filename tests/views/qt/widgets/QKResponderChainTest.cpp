#include "views/qt/widgets/QKResponderChain.h"

#include "views/qt/widgets/QKCommandValidator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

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
    void changeZoomLevel(QObject* sender) {
        mLog.push_back(sender ? sender->objectName().toStdString() : "null sender");
    }

private:
    std::vector<std::string>& mLog;
};

class QKResponderChainTest : public ::testing::Test {
protected:
    QKResponderChainTest() {
        mWindow.setObjectName("window");
        mInner->setObjectName("inner");
        mLeaf->setObjectName("leaf");
        QKResponderChain::SetController(&mWindow, &mWindowController);
    }

    std::vector<std::string> mLog;
    Responder mWindow{true, mLog};
    Responder* mInner = new Responder(false, mLog, &mWindow);
    QWidget* mLeaf = new QWidget(mInner);
    Controller mWindowController{mLog};
};

TEST_F(QKResponderChainTest, TheChainRunsUpToTheWindowAndItsControllerThenTheApplication) {
    Controller leafController(mLog);
    QKResponderChain::SetController(mLeaf, &leafController);
    const std::vector<QObject*> expected = {mLeaf, &leafController, mInner, &mWindow,
                                            &mWindowController, qApp};
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    QKResponderChain::SetController(mLeaf, nullptr);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf).size(), 5U);
    EXPECT_TRUE(QKResponderChain::Chain(nullptr).empty());
}

TEST_F(QKResponderChainTest, AControllersOwnControllerFollowsItOnceEach) {
    // A document answers after its window's controller.
    Controller document(mLog);
    QKResponderChain::SetController(&mWindowController, &document);
    const std::vector<QObject*> expected = {mLeaf, mInner, &mWindow, &mWindowController,
                                            &document, qApp};
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    // A loop of controllers ends where it comes back.
    QKResponderChain::SetController(&document, &mWindowController);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
    QKResponderChain::SetController(&document, &document);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf), expected);
}

TEST_F(QKResponderChainTest, AControllerDeletedMeanwhileDropsOutOfTheChain) {
    auto controller = std::make_unique<Controller>(mLog);
    QKResponderChain::SetController(mLeaf, controller.get());
    controller.reset();
    EXPECT_EQ(QKResponderChain::GetController(mLeaf), nullptr);
    EXPECT_EQ(QKResponderChain::Chain(mLeaf).size(), 5U);
}

TEST_F(QKResponderChainTest, AnActionIsAnsweredByTheFirstResponderThatHasIt) {
    EXPECT_TRUE(QKResponderChain::ChainRespondsToAction(mLeaf, "paste"));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "paste"));
    // The window's controller answers what no widget does.
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "selectAll"));
    EXPECT_FALSE(QKResponderChain::ChainRespondsToAction(mLeaf, "nobodysAction"));
    EXPECT_FALSE(QKResponderChain::TryToPerform(mLeaf, "nobodysAction"));
    // A signal is no action.
    EXPECT_FALSE(QKResponderChain::RespondsToAction(mLeaf, "destroyed"));
    EXPECT_EQ(mLog, (std::vector<std::string>{"inner", "controller"}));
}

TEST_F(QKResponderChainTest, AnActionThatTakesTheSenderIsGivenIt) {
    QAction item("150%");
    item.setObjectName("item");
    EXPECT_TRUE(QKResponderChain::ChainRespondsToAction(mLeaf, "changeZoomLevel"));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "changeZoomLevel", &item));
    EXPECT_TRUE(QKResponderChain::TryToPerform(mLeaf, "changeZoomLevel"));
    EXPECT_EQ(mLog, (std::vector<std::string>{"item", "null sender"}));
}

TEST_F(QKResponderChainTest, TheFirstValidatorsAnswerWinsOverLaterOnes) {
    QAction item("Paste");
    const auto validate = [&item](QKUserInterfaceValidations& validator) {
        return validator.validateUserInterfaceItem(item);
    };
    // The inner responder says no before the window would say yes.
    EXPECT_FALSE(
        QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(mLeaf, validate));
    EXPECT_TRUE(QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(
        &mWindow, validate));
    QWidget alone;
    EXPECT_FALSE(
        QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(&alone, validate));
    EXPECT_EQ(QKResponderChain::Find<QKUserInterfaceValidations>(mLeaf), mInner);
}

TEST_F(QKResponderChainTest, TheFirstResponderIsTheFocusWidgetElseTheWindow) {
    EXPECT_EQ(QKResponderChain::FirstResponder(&mWindow), &mWindow);
    mLeaf->setFocusPolicy(Qt::StrongFocus);
    mLeaf->setFocus();
    EXPECT_EQ(QKResponderChain::FirstResponder(&mWindow), mLeaf);
    EXPECT_EQ(QKResponderChain::FirstResponder(nullptr), nullptr);
}

} // namespace

#include "QKResponderChainTest.moc"
