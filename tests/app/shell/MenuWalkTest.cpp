// Every item of a script window's menu bar and of its script's context menu, each chosen once on
// a fresh copy of a fixture with a word selected, as the writer chooses it. The dialog factory
// answers its dialogs as recorded and every window's own dialog is cancelled. Each item owes the
// writer four things: the program goes on with no modal window left open; the menu shows it in
// the state its validation gives, and validating changes nothing; an item that changes the script
// goes again with one Undo, in the saved bytes and in the script pane's pixels; and what it did is
// there again once the script is saved and reopened. The items that cannot keep one of these yet
// are listed in kExclusions with the reason, one row for each item and promise.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/spelling/QSSpellCheckEngineImp.h"
#include "spelling/QKHunspellChecker.h"
#include "spelling/QSAutoSpellChecker.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/RecordingContextMenus.h"
#include "support/spelling/PaneChecker.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKScriptContextMenu.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What every item owes the writer.
enum class Promise {
    kNoModalLeft,      // alive, and no modal window open once its dialogs were answered
    kShownAsValidated, // the menu shows the state validation gives, and validating changes nothing
    kOneUndo,          // an item that marks the script changed goes again with one Undo: the bytes
    kUndoRedraws,      // ... and the script pane's pixels
    kSurvivesReopen,   // the saved state after saving and reopening is the one before
};

const char* NameOf(Promise promise) {
    switch (promise) {
    case Promise::kNoModalLeft:
        return "no modal window left";
    case Promise::kShownAsValidated:
        return "shown as validated";
    case Promise::kOneUndo:
        return "one Undo restores the bytes";
    case Promise::kUndoRedraws:
        return "one Undo restores the pixels";
    case Promise::kSurvivesReopen:
        return "survives saving and reopening";
    }
    return "";
}

// An item that is not chosen at all, or a promise an item cannot keep today.
struct Exclusion {
    const char* item;
    // Null: the item is not chosen.
    std::optional<Promise> promise;
    const char* reason;
};

constexpr const char* kFontMenu = "Format ▸ Font ▸ ";

// Items are named by their menus' titles and their own, without the mnemonics' "&".
const Exclusion kExclusions[] = {
    {"File ▸ Close", std::nullopt, "closes the window the walk goes on in"},
    {"File ▸ Quit", std::nullopt, "ends the program the walk runs in"},
    {"File ▸ Collaborate…", std::nullopt, "opens a session over the network"},
    // Undoing an alternate puts the speech back whole and the caret at its end, wherever the
    // caret stood before; the saved script and the pane both show the caret.
    {"Script ▸ Add Alternate", Promise::kOneUndo, "one Undo leaves the caret after the speech"},
    {"Script ▸ Add Alternate", Promise::kUndoRedraws, "one Undo leaves the caret after the speech"},
    // A script that is asked for its active revision set gets its first set then and keeps it:
    // the list of sets is never left empty again, so Undo takes back only the marks.
    {"Revisions ▸ Mark Revised", Promise::kOneUndo,
     "one Undo takes back the marks but keeps the revision set the first mark made"},
    {"View ▸ Distraction Free", Promise::kSurvivesReopen,
     "the mode is the session's: a reopened script starts outside it"},
};

const Exclusion* FindExclusion(const std::string& item, std::optional<Promise> promise) {
    for (const Exclusion& exclusion : kExclusions) {
        if (item == exclusion.item && exclusion.promise == promise)
            return &exclusion;
    }
    return nullptr;
}

std::string Plain(const QString& title) {
    QString plain = title;
    plain.remove(QLatin1Char('&'));
    return plain.toStdString();
}

// The menu's items, deepest first, each validated as its menu's opening validates it.
void CollectItems(QMenu& menu, const std::string& path,
                  std::vector<std::pair<std::string, QAction*>>& items) {
    emit menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const std::string name = path + " ▸ " + Plain(action->text());
        if (action->menu() != nullptr)
            CollectItems(*action->menu(), name, items);
        else
            items.emplace_back(name, action);
    }
}

std::vector<std::pair<std::string, QAction*>> MenuBarItems(QKQuillstoneDocumentWindow& window) {
    std::vector<std::pair<std::string, QAction*>> items;
    for (QAction* top : window.menuBar()->actions()) {
        if (top->menu() != nullptr)
            CollectItems(*top->menu(), Plain(top->text()), items);
    }
    return items;
}

// The item of the name, the menus on its way opened as the writer opens them (each validates
// its items); null when the menus hold no such item.
QAction* OpenToItem(QKQuillstoneDocumentWindow& window, const std::string& name) {
    const QStringList steps = QString::fromStdString(name).split(QStringLiteral(" ▸ "));
    QList<QAction*> actions = window.menuBar()->actions();
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const std::string title = steps[step].toStdString();
        const auto found = std::find_if(actions.begin(), actions.end(), [&title](QAction* each) {
            return !each->isSeparator() && Plain(each->text()) == title;
        });
        if (found == actions.end())
            return nullptr;
        QMenu* menu = (*found)->menu();
        if (step + 1 == steps.size())
            return menu == nullptr ? *found : nullptr;
        if (menu == nullptr)
            return nullptr;
        emit menu->aboutToShow();
        actions = menu->actions();
    }
    return nullptr;
}

// The context menu's entries that run a command, with their names.
void CollectEntries(const QSContextMenuItems& entries, const std::string& path,
                    std::vector<std::pair<std::string, const QSContextMenuItem*>>& out) {
    for (const auto& entry : entries) {
        const std::string name = path + " ▸ " + Plain(QString::fromStdString(entry->mTitle));
        if (!entry->mSubItems.empty())
            CollectEntries(entry->mSubItems, name, out);
        else if (entry->mCommandId != 0 && entry->mKind != "seperator")
            out.emplace_back(name, entry.get());
    }
}

// Lets the posted events and deferred calls of an item run, without waiting for any timer.
void Settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Cancels the modal dialog or pop-up in front, as the writer's Escape would; false when there is
// none.
bool CancelModal() {
    QWidget* modal = QApplication::activePopupWidget();
    if (modal == nullptr)
        modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

class MenuWalkTest : public DocumentWindowFixture {
protected:
    // File ▸ Open Recent holds what the walk opens, not files earlier tests listed and removed:
    // one of those leaves the list as it is walked, and its neighbours' titles change with it.
    MenuWalkTest() { QKRecentOpenedMgr().Clear(); }
    ~MenuWalkTest() override { ForgetSpeller(); }

    fs::path Copy() const { return mFolder.Path() / "walk.qsx"; }

    // The fixture in its window, with the word selected and the pane drawn: a fresh copy, unless
    // the last item left the copy open untouched (it was not chosen).
    QKSPDocument* Fresh() {
        if (mDocument != nullptr)
            return mDocument;
        ++mCopies;
        // The program's own speller; the context menu's entries have a fresh one each, so that
        // a word one of them learns or ignores is misspelt again for the next.
        if (!mSpeller) {
            QKSpellingPaths paths = QKSpellingPaths::ForProgram();
            paths.mLearnedWordsFile = mFolder.Path() / ("learned-" + std::to_string(mCopies));
            mSpeller = std::make_unique<ScopedFake<QSSpellCheckEngineImp, QKHunspellChecker>>(
                std::move(paths));
        }
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "menu-walk.qsx", Copy(),
                      fs::copy_options::overwrite_existing);
        mDocument = Open<QKSPDocument>(Copy());
        if (mDocument == nullptr)
            return nullptr;
        const std::string text = TextOf(*mDocument);
        const size_t at = text.find(kSelected);
        mDocument->GetRozavDocument()->GetRozavText()->Selection().SetSelection(
            QSRangeSpec(QSGenericRange<int>(static_cast<int>(at),
                                            static_cast<int>(at + std::strlen(kSelected)))),
            true);
        // The speller marks the whole copy now, not in later idle turns that would change its
        // pixels between two looks.
        if (const auto& checker = qs::test::CheckerOf(*PaneOf(*mDocument)->displayPane())) {
            checker->SetVisibleOnly(false);
            checker->Process(1000000);
        }
        Settle();
        mTopLevels = QApplication::topLevelWidgets().size();
        return mDocument;
    }
    // The copy goes, and with it every window an item left open, such as the find window.
    void Discard() {
        mController->DiscardDocuments();
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* top : QApplication::topLevelWidgets())
            top->hide();
        mDocument = nullptr;
    }
    void ForgetSpeller() {
        Discard();
        mSpeller.reset();
    }
    static QKRozavTextView* PaneOf(QKSPDocument& document) {
        return WindowOf(document).findChild<QKRozavTextView*>();
    }
    static QImage Pixels(QKSPDocument& document) {
        Settle();
        return PaneOf(document)->grab().toImage();
    }

    // Checks the promise, or notes that its exclusion is no longer needed.
    void Expect(const std::string& item, Promise promise, bool kept, const std::string& detail) {
        const Exclusion* exclusion = FindExclusion(item, promise);
        if (exclusion == nullptr) {
            EXPECT_TRUE(kept) << item << ": " << NameOf(promise) << " " << detail;
        } else if (kept) {
            mNoLongerNeeded.push_back(item + ": " + NameOf(promise));
        }
    }

    // Chooses the item through perform on the fixture, the item's menu validated by validate,
    // and checks what every item owes.
    void Walk(const std::string& item, const std::function<bool(QKSPDocument&)>& validate,
              const std::function<bool(QKSPDocument&)>& perform) {
        QKSPDocument* document = Fresh();
        ASSERT_NE(document, nullptr);
        QPointer<QWidget> window = &WindowOf(*document);
        const std::string before = document->GetNativeData();
        const QImage shown = Pixels(*document);
        const bool enabled = validate(*document);
        const bool unchanged = document->GetNativeData() == before && Pixels(*document) == shown;
        Expect(item, Promise::kShownAsValidated, unchanged, "(validating changed the script)");
        if (!enabled) {
            if (!unchanged)
                Discard();
            return;
        }
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] { CancelModal(); });
        answer.start(0);
        const bool performed = perform(*document);
        Settle();
        answer.stop();
        const bool modalLeft = CancelModal();
        Settle();
        const bool open = window != nullptr && !mController->GetDocuments().empty();
        Expect(item, Promise::kNoModalLeft, !modalLeft && open, "");
        if (!open) {
            Discard();
            return;
        }
        Expect(item, Promise::kShownAsValidated, performed, "(enabled, and nobody answered it)");

        QAction* undo = WindowOf(*document).itemWithTag(kQSUndoCommand);
        // An edit makes an undo step; a change of how the window shows the script (its view,
        // its panes) is saved with it but is no edit.
        const bool modified = document->IsModified() && undo != nullptr &&
                              QKMenuValidation::ValidateItem(*undo, &WindowOf(*document));
        const std::string after = document->GetNativeData();
        if (after != before) {
            ASSERT_TRUE(mController->SaveDocument(*document)) << item;
            const fs::path again = mFolder.Path() / "again.qsx";
            fs::copy_file(Copy(), again, fs::copy_options::overwrite_existing);
            QKSPDocument* reopened = Open<QKSPDocument>(again);
            ASSERT_NE(reopened, nullptr) << item;
            Expect(item, Promise::kSurvivesReopen, reopened->GetNativeData() == after, "");
            Close(*reopened);
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        // A copy the item left as it was serves the next item; any other goes.
        const bool untouched =
            after == before && !document->IsModified() && Pixels(*document) == shown;
        if (modified) {
            const bool undone = Choose(*document, undo);
            Settle();
            Expect(item, Promise::kOneUndo, undone && document->GetNativeData() == before, "");
            const QImage undonePixels = Pixels(*document);
            const bool same = undonePixels == shown;
            Expect(item, Promise::kUndoRedraws, undone && same, "");
            if (!same && FindExclusion(item, Promise::kUndoRedraws) == nullptr) {
                const std::string stem = (fs::path(QS_TEST_OUT_DIR) / "menu-walk-").string() +
                                         std::to_string(mCopies);
                shown.save(QString::fromStdString(stem + "-before.png"));
                undonePixels.save(QString::fromStdString(stem + "-undone.png"));
            }
        }
        std::printf("%-60s %s%s\n", item.c_str(), performed ? "run" : "-",
                    modified ? " changed" : after != before ? " saved state" : "");
        if (!untouched || QApplication::topLevelWidgets().size() != mTopLevels)
            Discard();
    }

    static constexpr const char* kSelected = "recieve";
    QKSPDocument* mDocument = nullptr;
    std::unique_ptr<ScopedFake<QSSpellCheckEngineImp, QKHunspellChecker>> mSpeller;
    int mCopies = 0;
    // The windows there are while the copy is fresh.
    qsizetype mTopLevels = 0;
    std::vector<std::string> mNoLongerNeeded;
};

TEST_F(MenuWalkTest, EveryItemOfTheMenuBarAndTheContextMenuKeepsWhatItOwes) {
    std::vector<std::string> names;
    std::vector<std::string> entries;
    {
        QKSPDocument* document = Fresh();
        ASSERT_NE(document, nullptr);
        for (const auto& [name, action] : MenuBarItems(WindowOf(*document)))
            names.push_back(name);
        QKScriptContextMenu menu({0, 0}, {0, 0}, PaneOf(*document));
        std::vector<std::pair<std::string, const QSContextMenuItem*>> found;
        const QSContextMenuItems items = menu.BuildItems();
        CollectEntries(items, "Context", found);
        for (const auto& [name, entry] : found)
            entries.push_back(name);
        // The context menu offers the Edit menu's items exactly when they are enabled.
        QKQuillstoneDocumentWindow& window = WindowOf(*document);
        for (const int32_t command : {kQSUndoCommand, kQSRedoCommand, kQSCutCommand,
                                      kQSCopyCommand, kQSPasteCommand, kQSClearCommand,
                                      kQSSelectAllCommand}) {
            const bool offered = std::any_of(found.begin(), found.end(), [command](const auto& f) {
                return f.second->mCommandId == command;
            });
            EXPECT_EQ(offered,
                      QKMenuValidation::ValidateItem(*window.itemWithTag(command), &window))
                << command;
        }
    }
    for (const Exclusion& exclusion : kExclusions) {
        EXPECT_TRUE(std::find(names.begin(), names.end(), exclusion.item) != names.end() ||
                    std::find(entries.begin(), entries.end(), exclusion.item) != entries.end())
            << "no item is named " << exclusion.item;
    }

    int families = 0;
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        if (FindExclusion(name, std::nullopt) != nullptr)
            continue;
        // The font menu lists the machine's families, each item the same action with another
        // name: two of them stand for all.
        if (name.starts_with(kFontMenu) && ++families > 2)
            continue;
        SCOPED_TRACE(name);
        QAction* item = nullptr;
        Walk(
            name,
            [&](QKSPDocument& document) {
                item = OpenToItem(WindowOf(document), name);
                if (item == nullptr) {
                    ADD_FAILURE() << "the menus no longer hold " << name;
                    return false;
                }
                const bool shown = item->isEnabled();
                const bool valid = QKMenuValidation::ValidateItem(*item, &WindowOf(document));
                Expect(name, Promise::kShownAsValidated, shown == valid,
                       shown ? "(shown enabled)" : "(shown disabled)");
                return valid;
            },
            [&](QKSPDocument& document) { return WindowOf(document).performItem(item); });
    }

    for (size_t index = 0; index < entries.size(); ++index) {
        const std::string& name = entries[index];
        if (FindExclusion(name, std::nullopt) != nullptr)
            continue;
        SCOPED_TRACE(name);
        ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
        QSContextMenuItems items;
        std::unique_ptr<QKScriptContextMenu> menu;
        Walk(
            name,
            [&](QKSPDocument& document) {
                menu = std::make_unique<QKScriptContextMenu>(QSGenericPoint<int>{0, 0},
                                                             QSGenericPoint<int>{0, 0},
                                                             PaneOf(document));
                items = menu->BuildItems();
                std::vector<std::pair<std::string, const QSContextMenuItem*>> found;
                CollectEntries(items, "Context", found);
                // What the menu offers follows the state (Paste the clipboard, the fixes a
                // misspelling): an entry not offered now is off.
                const auto offered =
                    std::find_if(found.begin(), found.end(),
                                 [&name](const auto& each) { return each.first == name; });
                if (offered == found.end())
                    return false;
                const QSContextMenuItem& entry = *offered->second;
                menus->mChoice = entry.mCommandId;
                return entry.mEnabled;
            },
            [&](QKSPDocument&) {
                menu->RunMenu(items);
                return true;
            });
        ForgetSpeller();
    }
    for (const std::string& kept : mNoLongerNeeded)
        std::printf("kept now, its exclusion can go: %s\n", kept.c_str());
}

} // namespace
