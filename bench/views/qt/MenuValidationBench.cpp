// What opening the menus costs: every item of a document window's main menu, about forty,
// validated once through the focus widget's responder chain and the document's table.
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSRTDocument.h"
#include "support/views/qt/ShownViewBench.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKDocumentCommandUpdater.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

// The focused pane answers every command and validates it through the document's table.
class Pane : public QWidget, public QKUserInterfaceValidations, public QKCommandValidator {
    Q_OBJECT

public:
    Pane(QWidget* parent, QKDocumentCommandUpdater& document)
        : QWidget(parent), mDocument(document) {}
    // The pane passes itself along as the validator, which is how an item's command gets to
    // updateCommand below.
    bool validateUserInterfaceItem(QAction& item) override {
        return ValidateUserInterfaceItemThroughCommands(item, *this);
    }
    // The document's table is asked first. A command it doesn't answer is enabled here, and the
    // result is true either way, so the pane leaves no command unanswered.
    bool updateCommand(QSCommandUIObject& command) override {
        if (mDocument.updateCommand(command))
            return true;
        command.SetEnabled(true);
        return true;
    }

public slots:
    // The slots do nothing; declared as slots, they are in the pane's meta-object and can be found
    // by name at run time.
    void performCommand(QAction*) {}
    void copy() {}
    void paste() {}

private:
    QKDocumentCommandUpdater& mDocument;
};

class MenuWindow {
public:
    MenuWindow() {
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setMenuBar(mBar);
        layout->addWidget(mPane);
        // The lists hold 10, 10, 16 and 4 commands, 40 items in all.
        const struct {
            const char* menu;
            std::vector<int> commands;
        } menus[] = {
            {"File", {1005, 5, 1006, 7, 9, 1201, 1203, 1204, 416, 1007}},
            {"Edit", {11, 28, 12, 13, 14, 15, 16, 1103, 1301, 1313}},
            {"View",
             {7102, 50308, 50309, 1300, 13119, 13120, 13121, 13122, 13123, 13124, 13125, 13126,
              13127, 13128, 13129, 50508}},
            {"Help", {2600, 2601, 2702, 1501}},
        };
        // Each command number becomes both the item's title and its tag property, which ties the
        // action to its command.
        for (const auto& shown : menus) {
            QMenu* menu = mBar->addMenu(shown.menu);
            for (const int command : shown.commands)
                menu->addAction(QString::number(command))
                    ->setProperty(QKNSWindow::kTagProperty, command);
            mMenus.push_back(menu);
        }
        mWindow.show();
        // Validation starts from the focus widget, so the pane must have the focus for its answers
        // to be used.
        mPane->setFocus();
    }
    // The menus are validated directly and never popped up, so no drawing of them is timed.
    void OpenEveryMenu() {
        for (QMenu* menu : mMenus)
            QKMenuValidation::ValidateMenu(*menu, &mWindow);
    }

private:
    // The document is handed the address of mFile before mFile is constructed, so its constructor
    // may keep the pointer but must not use the object behind it.
    QSFlagPlatformDocument mFile{new QSRTDocument(&mFile)};
    // Reads the document out of mFile, and mPane below keeps a reference to this updater, so the
    // order of these members matters.
    QKDocumentCommandUpdater mDocument{*static_cast<QSRozavDocument*>(mFile.GetDocument()),
                                       [] { return 0; }};
    // The menu bar and the pane are children of this window, which deletes them when it is
    // destroyed. That happens before mDocument goes, since members are destroyed in reverse order.
    QWidget mWindow;
    QMenuBar* mBar = new QMenuBar(&mWindow);
    Pane* mPane = new Pane(&mWindow, mDocument);
    std::vector<QMenu*> mMenus;
};

void BM_ValidateEveryMainMenuItem(benchmark::State& state) {
    // Made on the first call and never deleted, so building the window stays out of the timed loop
    // and repeated calls reuse it.
    static MenuWindow* const window = new MenuWindow();
    for (auto _ : state)
        window->OpenEveryMenu();
}
BENCHMARK(BM_ValidateEveryMainMenuItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunShownViewBenchmarks(argc, argv, [] {
        QSAbstractSingleton<QSApp>::Install(std::make_unique<ValidationApp>());
    });
}

#include "MenuValidationBench.moc"
