#include "views/qt/validation/QKMenuValidation.h"

#include "core/commands/QSCommand.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// The command numbers written out in these tests are stored in documents and menus and sent to
// collaborators: they must not change.
namespace {

// A pane that answers copy and the numbered commands, validates them by a list of enabled tags,
// and logs what it performs.
class Pane : public QWidget, public QKUserInterfaceValidations {
    Q_OBJECT

public:
    using QWidget::QWidget;
    bool validateUserInterfaceItem(QAction& item) override {
        const int tag = item.property(QKNSWindow::kTagProperty).toInt();
        mValidated.push_back(tag);
        return mEnabled.count(tag) != 0;
    }

    std::set<int> mEnabled;
    std::vector<int> mValidated;
    std::vector<std::string> mLog;

public slots:
    void copy() { mLog.push_back("copy"); }
    // Takes the item as the responder chain's actions take their sender.
    void changeZoomLevel(QObject* item) {
        mLog.push_back(qobject_cast<QAction*>(item)->text().toStdString());
    }
    void performCommand(QAction* item) {
        mLog.push_back(std::to_string(item->property(QKNSWindow::kTagProperty).toInt()));
    }
};

// The window answers Save, Undo and Redo itself, without validating them.
class Window : public QWidget {
    Q_OBJECT

public:
    std::vector<std::string> mLog;

public slots:
    void saveDocument() { mLog.push_back("save"); }
    void undo() { mLog.push_back("undo"); }
    void redo() { mLog.push_back("redo"); }
};

class MenuValidationTest : public ::testing::Test {
protected:
    MenuValidationTest() {
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setMenuBar(mBar);
        layout->addWidget(mPane);
        QMenu* file = mBar->addMenu("File");
        file->menuAction()->setProperty(QKNSWindow::kTagProperty, -3);
        mSave = Item(*file, "Save", kQSSaveCommand);
        mSave->setProperty(QKMenuValidation::kActionProperty, "saveDocument");
        mClose = Item(*file, "Close", 4);
        mClose->setProperty(QKMenuValidation::kActionProperty, "nobodyAnswersThis");
        QMenu* edit = mBar->addMenu("Edit");
        mCopy = Item(*edit, "Copy", kQSCopyCommand);
        mCopy->setShortcut(QKeySequence::Copy);
        QObject::connect(mCopy, &QAction::triggered,
                         [this] { QKMenuValidation::PerformItem(*mCopy, &mWindow); });
        mZoom = Item(*edit, "Zoom In", 13119);
        QMenu* deeper = edit->addMenu("Steps");
        mStep = Item(*deeper, "100%", 13123);
        QKMenuValidation::WatchMenuBar(*mBar);
        mWindow.show();
        mPane->setFocusPolicy(Qt::StrongFocus);
        mPane->setFocus();
        mEdit = edit;
    }
    static QAction* Item(QMenu& menu, const char* title, int tag) {
        QAction* item = menu.addAction(title);
        item->setProperty(QKNSWindow::kTagProperty, tag);
        return item;
    }
    // Delivers the item's shortcut as the shortcut map does; true when the item ran.
    bool PressShortcutOf(QAction* item) {
        const std::size_t before = mPane->mLog.size();
        QShortcutEvent event(item->shortcut(), 0);
        QCoreApplication::sendEvent(item, &event);
        return mPane->mLog.size() > before;
    }

    Window mWindow;
    QMenuBar* mBar = new QMenuBar(&mWindow);
    Pane* mPane = new Pane(&mWindow);
    QMenu* mEdit = nullptr;
    QAction* mSave = nullptr;
    QAction* mClose = nullptr;
    QAction* mCopy = nullptr;
    QAction* mZoom = nullptr;
    QAction* mStep = nullptr;
};

} // namespace

TEST_F(MenuValidationTest, TheTargetOfAnItemIsWhoAnswersItsAction) {
    EXPECT_EQ(QKMenuValidation::ActionOf(*mCopy), "copy");
    EXPECT_EQ(QKMenuValidation::ActionOf(*mZoom), "performCommand");
    EXPECT_EQ(QKMenuValidation::TargetOf(*mCopy, &mWindow), mPane);
    EXPECT_EQ(QKMenuValidation::TargetOf(*mSave, &mWindow), &mWindow);
    EXPECT_EQ(QKMenuValidation::TargetOf(*mClose, &mWindow), nullptr);
    // The window validates nothing, so what it answers is enabled; the pane decides for its own.
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*mSave, &mWindow));
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*mClose, &mWindow));
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*mCopy, &mWindow));
    mPane->mEnabled = {kQSCopyCommand};
    EXPECT_TRUE(QKMenuValidation::ValidateItem(*mCopy, &mWindow));

    EXPECT_TRUE(QKMenuValidation::PerformItem(*mCopy, &mWindow));
    EXPECT_TRUE(QKMenuValidation::PerformItem(*mZoom, &mWindow));
    EXPECT_TRUE(QKMenuValidation::PerformItem(*mSave, &mWindow));
    EXPECT_FALSE(QKMenuValidation::PerformItem(*mClose, &mWindow));
    mStep->setProperty(QKMenuValidation::kActionProperty, "changeZoomLevel");
    EXPECT_EQ(QKMenuValidation::TargetOf(*mStep, &mWindow), mPane);
    EXPECT_TRUE(QKMenuValidation::PerformItem(*mStep, &mWindow));
    EXPECT_EQ(mPane->mLog, (std::vector<std::string>{"copy", "13119", "100%"}));
    EXPECT_EQ(mWindow.mLog, (std::vector<std::string>{"save"}));
}

// A menu that belongs to one kind of pane: with another in front, which answers the same action
// for itself, its item is off and runs nothing.
TEST_F(MenuValidationTest, AnItemThatNamesItsRespondersClassReachesNoOtherObject) {
    mStep->setProperty(QKMenuValidation::kActionProperty, "changeZoomLevel");
    mStep->setProperty(QKMenuValidation::kResponderClassProperty, "Window");
    EXPECT_EQ(QKMenuValidation::TargetOf(*mStep, &mWindow), nullptr);
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*mStep, &mWindow));
    EXPECT_FALSE(QKMenuValidation::PerformItem(*mStep, &mWindow));
    EXPECT_TRUE(mPane->mLog.empty());
    mStep->setProperty(QKMenuValidation::kResponderClassProperty,
                       mPane->metaObject()->className());
    EXPECT_EQ(QKMenuValidation::TargetOf(*mStep, &mWindow), mPane);
}

// The Qt editors have undo and redo slots of their own, which would take the items untitled and
// enabled whatever the editor can undo: the window behind them answers instead.
TEST_F(MenuValidationTest, UndoAndRedoPassOverAFocusedQtEditor) {
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> editors = {
        {"line edit", [] { return new QLineEdit; }},
        {"plain text edit", [] { return new QPlainTextEdit; }},
        {"read-only plain text edit",
         [] {
             auto* text = new QPlainTextEdit;
             text->setReadOnly(true);
             return text;
         }},
        {"text edit", [] { return new QTextEdit; }},
    };
    QMenu loose;
    QAction* undo = Item(loose, "Undo", kQSUndoCommand);
    QAction* redo = Item(loose, "Redo", kQSRedoCommand);
    QAction* copy = Item(loose, "Copy", kQSCopyCommand);
    for (const auto& [name, make] : editors) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> editor(make());
        editor->setParent(&mWindow);
        editor->show();
        editor->setFocus();
        ASSERT_EQ(mWindow.focusWidget(), editor.get());
        EXPECT_EQ(QKMenuValidation::TargetOf(*undo, &mWindow), &mWindow);
        EXPECT_EQ(QKMenuValidation::TargetOf(*redo, &mWindow), &mWindow);
        EXPECT_EQ(QKMenuValidation::TargetOf(*copy, &mWindow), editor.get())
            << "the editor keeps its other actions";
    }
    mWindow.mLog.clear();
    auto* field = new QLineEdit(&mWindow);
    field->show();
    field->setFocus();
    field->insert("Mary");
    EXPECT_TRUE(QKMenuValidation::PerformItem(*undo, &mWindow));
    EXPECT_EQ(field->text(), "Mary") << "the window decides what is undone";
    EXPECT_EQ(mWindow.mLog, (std::vector<std::string>{"undo"}));
}

// A pane's own use of a key gives way to the menu item of that key, while the item validates.
TEST_F(MenuValidationTest, AKeyGoesToTheItemOfThatKeyWhileTheItemValidates) {
    const QKeySequence copy = mCopy->shortcut();
    EXPECT_FALSE(QKMenuValidation::ItemTakesKey(&mWindow, copy));
    mPane->mEnabled = {kQSCopyCommand};
    EXPECT_TRUE(QKMenuValidation::ItemTakesKey(&mWindow, copy));
    EXPECT_FALSE(QKMenuValidation::ItemTakesKey(&mWindow, QKeySequence(Qt::Key_F3)));
    EXPECT_FALSE(QKMenuValidation::ItemTakesKey(nullptr, copy));
}

TEST_F(MenuValidationTest, AMenuValidatesItsItemsWhenItOpensAndEnablesThemWhenItCloses) {
    mPane->mEnabled = {13119};
    emit mEdit->aboutToShow();
    EXPECT_FALSE(mCopy->isEnabled());
    EXPECT_TRUE(mZoom->isEnabled());
    EXPECT_TRUE(mStep->isEnabled()) << "a sub-menu is validated when it opens";
    emit mEdit->aboutToHide();
    EXPECT_TRUE(mCopy->isEnabled());
}

TEST_F(MenuValidationTest, AShortcutRunsItsItemOnlyWhenItValidates) {
    EXPECT_FALSE(PressShortcutOf(mCopy));
    mPane->mEnabled = {kQSCopyCommand};
    EXPECT_TRUE(PressShortcutOf(mCopy));
    EXPECT_EQ(mPane->mLog, (std::vector<std::string>{"copy"}));
}

TEST_F(MenuValidationTest, CommandsByIdAreFoundOneLevelBelowTheMenuBar) {
    EXPECT_EQ(QKMenuValidation::FindCommandItem(*mBar, 13119), mZoom);
    EXPECT_EQ(QKMenuValidation::FindCommandItem(*mBar, 13123), nullptr) << "in a sub-menu";
    EXPECT_EQ(QKMenuValidation::FindCommandItem(*mBar, 0), nullptr);
    EXPECT_FALSE(QKMenuValidation::ValidateCommandWithID(*mBar, 13123));
    EXPECT_FALSE(QKMenuValidation::ValidateCommandWithID(*mBar, 13119));
    mPane->mEnabled = {13119};
    EXPECT_TRUE(QKMenuValidation::ValidateCommandWithID(*mBar, 13119));
    EXPECT_FALSE(QKMenuValidation::PerformCommandWithID(*mBar, 13123, false));
}

// Asking for one command brings its whole menu up to date, not the sub-menus, and a closed
// menu's items stay enabled for their shortcuts.
TEST_F(MenuValidationTest, ValidatingACommandValidatesEveryItemOfItsMenu) {
    mPane->mEnabled = {13119};
    EXPECT_TRUE(QKMenuValidation::ValidateCommandWithID(*mBar, 13119));
    EXPECT_EQ(mPane->mValidated, (std::vector<int>{kQSCopyCommand, 13119}));
    EXPECT_TRUE(mCopy->isEnabled());
    mPane->mValidated.clear();
    EXPECT_FALSE(QKMenuValidation::ValidateCommandWithID(*mBar, kQSCopyCommand));
    EXPECT_EQ(mPane->mValidated, (std::vector<int>{kQSCopyCommand, 13119}));
    EXPECT_TRUE(mCopy->isEnabled()) << "its menu is closed";
}

TEST_F(MenuValidationTest, PerformingACommandRunsADisabledItemUnlessOnlyIfEnabled) {
    mZoom->setEnabled(false);
    EXPECT_FALSE(QKMenuValidation::PerformCommandWithID(*mBar, 13119, true));
    EXPECT_TRUE(mPane->mLog.empty());
    EXPECT_TRUE(QKMenuValidation::PerformCommandWithID(*mBar, 13119, false));
    EXPECT_EQ(mPane->mLog, (std::vector<std::string>{"13119"}));
    EXPECT_FALSE(mZoom->isEnabled()) << "its state is left as it was";
    mPane->mEnabled = {13119};
    mZoom->setEnabled(true);
    EXPECT_TRUE(QKMenuValidation::PerformCommandWithID(*mBar, 13119, true));
    EXPECT_EQ(mPane->mLog, (std::vector<std::string>{"13119", "13119"}));
}

// An item whose action nobody answers was not performed, whatever its menu says.
TEST_F(MenuValidationTest, PerformingACommandNobodyAnswersIsFalse) {
    EXPECT_FALSE(QKMenuValidation::PerformCommandWithID(*mBar, 4, false));
    EXPECT_TRUE(QKMenuValidation::PerformCommandWithID(*mBar, kQSSaveCommand, false));
    EXPECT_EQ(mWindow.mLog, (std::vector<std::string>{"save"}));
}

#include "QKMenuValidationTest.moc"
