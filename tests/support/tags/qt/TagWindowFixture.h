// A script window of a small script, its pane a script view, with the tag display manager of
// the Qt half; the display manager of the program answers this window as the active one.
#pragma once

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagEditController.h"
#include "tags/qt/QKTagEditViewController.h"
#include "views/qt/script/QKScriptDisplay.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSPaneViewFactory.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"
#include "windows/wrappers/QSTagDisplayMgrCreator.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Puts a script document into a shown Qt window and makes the rest of the program treat that
// window as the active one. The fixture's Open fills the text, applies the elements, then builds
// the window, whose factory makes script view panes on that same text. The display manager, the
// platform document and the fixture share raw pointers to the window, document and split view,
// which Open sets and the destructor clears. The accessors that reach the window, from Manager to
// Display, need Open to have run.
class ScriptViewPane : public QSView {
public:
    // The view is given a weak pointer, which is empty unless a shared_ptr already owns the text.
    explicit ScriptViewPane(QSSPText& text) : mView(new QKScriptRozavTextView) {
        mView->setFocusPolicy(Qt::StrongFocus);
        mView->setTheRozavText(text.weak_from_this());
    }
    QSPanelType GetPanelType() const override { return QSPanelType::kScript; }
    int32_t GetDisplayMode() const override { return 1; }
    void SetDisplayMode(int32_t) override {}
    void Redraw() override { ++mRedraws; }
    bool IsFocused() const override { return mView->hasFocus(); }
    // True says only that focus was asked for: Qt grants it while the window is active, so
    // IsFocused can still be false afterwards.
    bool Focus() override {
        mView->setFocus();
        return true;
    }
    QSDisplayPane* GetDisplayPane() const override { return mView->displayPane(); }
    QKScriptRozavTextView& View() const { return *mView; }
    int mRedraws = 0;

private:
    std::unique_ptr<QKScriptRozavTextView> mView;
};

class ScriptViewFactory : public QSPaneViewFactory {
public:
    explicit ScriptViewFactory(QSSPText& text) : mText(text) {}
    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView&) override {
        return panelType == QSPanelType::kScript ? std::make_unique<ScriptViewPane>(mText)
                                                 : nullptr;
    }
    bool MakesViewOf(QSPanelType panelType) const override {
        return panelType == QSPanelType::kScript;
    }

private:
    // Borrowed from the document, which must outlive the factory and the panes made from it.
    QSSPText& mText;
};

class WindowedDocument : public QSFlagPlatformDocument {
public:
    using QSFlagPlatformDocument::QSFlagPlatformDocument;
    QSWindow* GetWindow() override { return mWindow; }
    // Not owned; null until Open and again before the window is destroyed.
    QSWindow* mWindow = nullptr;
};

// The one window of the test, active, its first pane the active and focused one.
class OneWindowDisplays : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return Pane(); }
    QSTextDisplay* GetActiveTextDisplay() const override {
        return dynamic_cast<QSTextDisplay*>(Pane());
    }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    // Only a raw pointer is held here, so there is no shared owner to hand out, even while
    // GetActiveDocument answers.
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return mSplitView; }
    bool IsScriptWindowActive() const override { return mDocument != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument* document) const override {
        return document == mDocument ? GetActiveTextDisplay() : nullptr;
    }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return mSplitView; }

    QSDocument* mDocument = nullptr;
    QSSplitView* mSplitView = nullptr;

private:
    // Looked up on each call, so a change of active view is followed; without a split view or an
    // active view the answer is null.
    QSDisplayPane* Pane() const {
        const QSView* view = mSplitView != nullptr ? mSplitView->GetActiveView() : nullptr;
        return view != nullptr ? view->GetDisplayPane() : nullptr;
    }
};

// Manager() casts the window's tag display to QKTagDisplayMgr unchecked, which relies on this
// being the type made.
class QKTagCreator : public QSTagDisplayMgrCreator {
public:
    std::unique_ptr<QSWindowTagDisplay> Create(QSSPWindow& window) override {
        return std::make_unique<QKTagDisplayMgr>(window);
    }
};

class TagWindowFixture : public ::testing::Test {
public:
    struct Paragraph {
        int32_t type;
        std::string text;
    };

protected:
    // The document receives the address of mPlatform before mPlatform is constructed, so until
    // then it may keep the pointer but not call through it.
    TagWindowFixture() : mPlatform(new QSSPDocument(&mPlatform)), mDialogs(mLog) {
        auto* layout = new QVBoxLayout(&mWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the splitter to the layout makes it a child of mWidget, which deletes it; hence
        // the plain pointer.
        layout->addWidget(mSplitter);
        mWidget.resize(900, 700);
    }

    // Tag mode is static and would carry over into the next test. The borrowed pointers are
    // cleared first, so lookups made while the window is torn down find null, and the window goes
    // while its widget and splitter still exist.
    ~TagWindowFixture() override {
        QSTagManager::SetTagMode(false);
        mPlatform.mWindow = nullptr;
        mDisplays->mDocument = nullptr;
        mDisplays->mSplitView = nullptr;
        mWindow.reset();
    }

    // The script of the paragraphs, in a shown window whose script view has the focus.
    void Open(const std::vector<Paragraph>& paragraphs) {
        QSSPText& text = Text();
        int at = 0;
        std::vector<int> starts;
        for (const Paragraph& paragraph : paragraphs) {
            // Compared by address, so an earlier paragraph with the same type and text is not
            // taken for the last. Paragraphs "AB" and "C" give "AB\rC", with starts 0 and 3.
            const bool last = &paragraph == &paragraphs.back();
            const std::string line = paragraph.text + (last ? "" : "\r");
            text.InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            at += QSStringUtils::GetLength(line);
        }
        // Applied once all the text is in, so no later insertion runs after a paragraph has its
        // element.
        for (size_t n = 0; n < paragraphs.size(); ++n)
            Script().ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n], starts[n]));
        Script().RebuildSceneList();
        // As a script read from a file has them.
        Tags().AddDefaultCategories();
        mWindow = std::make_unique<QKSPWindow>(&mWidget, &mPlatform, *mSplitter,
                                               std::make_unique<ScriptViewFactory>(text));
        // Set before Initialize, so code it runs can already find the window and document; the
        // split view is known to the displays only after the default state is applied.
        mPlatform.mWindow = mWindow.get();
        mDisplays->mDocument = &Document();
        mWindow->Initialize();
        mWindow->ApplyDefaultSplitViewState();
        mDisplays->mSplitView = mWindow->GetSplitView();
        mWidget.show();
        // Qt gives keyboard focus only inside the active window, so activation precedes setFocus;
        // processing events then delivers what is pending before the test acts.
        QApplication::setActiveWindow(&mWidget);
        View().setFocus();
        QApplication::processEvents();
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    QSScript& Script() { return Document().GetScript(); }
    QSTagManager& Tags() { return Script().GetTagManager(); }
    QKTagDisplayMgr& Manager() { return static_cast<QKTagDisplayMgr&>(*mWindow->GetTagDisplay()); }
    QKTagEditController& Controller() {
        return static_cast<QKTagEditController&>(*Manager().GetTagEditController());
    }
    QKTagEditViewController& Popover() { return *Controller().GetViewController(); }
    ScriptViewPane& Pane() {
        return static_cast<ScriptViewPane&>(*mWindow->GetSplitView()->GetActiveView());
    }
    QKScriptRozavTextView& View() { return Pane().View(); }
    QKScriptDisplay& Display() { return *View().scriptDisplayPane(); }
    // The category of the default set with the name.
    QSUUID CategoryNamed(const std::string& name) {
        const QSTagCategory* category = Tags().FindCategoryByName(name, true);
        // An unknown name yields a default QSUUID, not a failure.
        return category != nullptr ? category->GetID() : QSUUID{};
    }
    // The range of the first occurrence of the word in the text.
    QSResolvedRange RangeOf(const std::string& word) {
        const std::u16string all = QSStringUtils::ToU16String(Text().GetText(
            QSRangeSpec(0, static_cast<int>(Text().GetTextLength())), 0));
        // Searched in UTF-16 so the index is a text position: in "AB\rCAT", "CAT" gives 3 to 6.
        // The word must occur in the text.
        const int at = static_cast<int>(all.find(QSStringUtils::ToU16String(word)));
        return QSResolvedRange(at, at + QSStringUtils::GetLength(word), false);
    }

    WindowedDocument mPlatform;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs;
    ScopedFake<QSDisplayMgr, OneWindowDisplays> mDisplays;
    ScopedFake<QSTagDisplayMgrCreator, QKTagCreator> mCreator;
    QWidget mWidget;
    // The unchecked cast holds because ScriptViewFactory makes no other kind of view.
    QKSPSplitView* mSplitter = new QKSPSplitView([](QSView& view) -> QWidget* {
        return &static_cast<ScriptViewPane&>(view).View();
    });
    // Declared last, so it is destroyed before the widget, fakes and document it uses.
    std::unique_ptr<QKSPWindow> mWindow;
};

} // namespace qs::test
