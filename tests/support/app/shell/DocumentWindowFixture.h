// Documents opened into their windows as the writer opens them, through the document controller
// with the application and the recording dialogs installed: typing into the focused view, and
// choosing the windows' own menu items.
#pragma once

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKPageLayoutSheet.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKRozavDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSAppPrefs.h"
#include "document/QSRozavDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

class DocumentWindowFixture : public ::testing::Test {
protected:
    DocumentWindowFixture() {
        if (QSAbstractSingleton<QSDisplayMgr>::Instance() == nullptr)
            QKInstallDisplayMgr();
        QSAppPrefs::The().SetRememberWorkspace(false);
    }
    ~DocumentWindowFixture() override {
        mController->DiscardDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Opens the file into its window and waits until the window is the active one; null when
    // the file is not a document of that kind.
    template <typename Document> Document* Open(const std::filesystem::path& file) {
        auto* document = dynamic_cast<Document*>(
            mController->OpenDocumentWithContentsOfURL(QSFileSpec(file), true, nullptr));
        if (document == nullptr)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(document->GetQtWindow()));
        return document;
    }
    // Closes it as the document controller does, once the current event is handled.
    void Close(QKRozavDocument& document) {
        mController->CloseDocument(document);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    static QKQuillstoneDocumentWindow& WindowOf(QKRozavDocument& document) {
        return *qobject_cast<QKQuillstoneDocumentWindow*>(document.GetQtWindow());
    }
    static std::string TextOf(const QKRozavDocument& document) {
        return document.GetRozavDocument()->GetRozavText()->GetText(
            qs::textinterface::range::DOCUMENT, 0);
    }
    // Types the word into the window's focused widget, as the keyboard would, and waits until
    // the document's text has taken it.
    static void Type(QKRozavDocument& document, const char* word) {
        QWidget* focus = WindowOf(document).focusWidget();
        ASSERT_NE(focus, nullptr);
        const std::string before = TextOf(document);
        QTest::keyClicks(focus, word);
        QTRY_VERIFY(TextOf(document) != before);
    }
    // The item of the window's menus whose action that is.
    static QAction* ItemWithAction(QKRozavDocument& document, const char* action) {
        for (QAction* top : WindowOf(document).menuBar()->actions()) {
            for (QAction* item : top->menu()->actions()) {
                if (QKMenuValidation::ActionOf(*item) == action)
                    return item;
            }
        }
        return nullptr;
    }
    // Runs the item as its menu would: validated first, then triggered.
    static bool Choose(QKRozavDocument& document, QAction* item) {
        QKQuillstoneDocumentWindow& window = WindowOf(document);
        return item != nullptr && QKMenuValidation::ValidateItem(*item, &window) &&
               window.performItem(item);
    }
    static std::vector<std::string> QuestionsOf(const std::vector<std::string>& log) {
        std::vector<std::string> questions;
        std::copy_if(log.begin(), log.end(), std::back_inserter(questions),
                     [](const std::string& entry) { return entry.starts_with("ask "); });
        return questions;
    }

    QSTemporaryFolder mFolder;
    std::vector<std::string> mLog;
    ScopedFake<QKDocumentController, QKDocumentController> mController;
    ScopedFake<QSApp, QKQuillstoneApp> mApp{*mController};
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedFake<QSPageLayoutSheet, QKPageLayoutSheet> mPageLayout;
};
