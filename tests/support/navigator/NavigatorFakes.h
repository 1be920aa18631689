// The fakes the navigator's tests share: a display manager whose active pane, document and
// split view a test sets, a script pane, a table that logs what it is asked, a bottom pane
// that logs its calls, a palette implementation on a screen of the test's choosing, and plain
// save panels into which a test types a name.
#pragma once

#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSGenericSaveAsDialog.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "document/QSSPDocument.h"
#include "navigator/panes/QSNavScenePropertiesController.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSFloatingPalette.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSScript.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/windows/display/FixedDisplays.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// A document of no script with a name of the test's choosing.
class NamedDocument : public QSDocument {
public:
    explicit NamedDocument(std::string name) : QSDocument(nullptr), mName(std::move(name)) {}
    std::string GetDisplayName() const override { return mName; }

private:
    std::string mName;
};

// A pane that shows a script, or none; its mode says whether it is a text or a scene pane.
class FakeScriptPane : public QSDisplayPane, public QSScriptPaneInterface {
public:
    explicit FakeScriptPane(QSScript* script = nullptr, int mode = 2)
        : mScript(script), mMode(mode) {}
    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return {}; }
    QSScript* GetScript() override { return mScript; }
    int GetDisplayMode() override { return mMode; }

    QSScript* mScript;
    int mMode;
};

class FakeDisplays : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return mPane; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mTextDisplay; }
    QSTextDisplay* GetScriptTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return mSplit; }
    bool IsScriptWindowActive() const override { return mSplit != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return mSplit; }

    QSDisplayPane* mPane = nullptr;
    QSTextDisplay* mTextDisplay = nullptr;
    QSDocument* mDocument = nullptr;
    QSSplitView* mSplit = nullptr;
};

// Logs each call with the names it was given; its rows and answers are the test's.
class LoggingTable : public FakePlatformTable {
public:
    LoggingTable(std::vector<std::string>& log, std::string name = kScenes,
                 std::shared_ptr<QSDynamicTableExporter> exporter = nullptr)
        : FakePlatformTable(std::move(name), new FakeRowsDelegate(std::move(exporter))),
          mLog(log) {}

    void RebuildRows() override { mLog.push_back("rebuild"); }
    void UpdateForNotification(const std::string& name, const std::string& param) override {
        mLog.push_back("update " + name + " " + param);
    }
    void SelectRowForNotification(const QSNotification*, QSScriptPaneInterface* pane) override {
        mLog.push_back(pane != nullptr ? "select for pane" : "select");
    }
    bool IsShowing(const QSScript* script) const override { return script == mScript; }

    // The delegate's items, which the table shows as they are.
    void SetRows(const QSDynamicTableRows& rows) {
        static_cast<FakeRowsDelegate&>(*GetDelegate()).mItems = rows;
        mRows = QSSortedRows(MakeOrder());
        for (const QSDynamicTableRow& row : rows)
            mRows.Insert(row);
    }

    const QSScript* mScript = nullptr;

private:
    std::vector<std::string>& mLog;
};

class LoggingBottomPane : public QSNavBottomPaneController {
public:
    explicit LoggingBottomPane(std::vector<std::string>& log) : mLog(log) {}
    void RefreshData() override { mLog.push_back("refresh"); }
    void ApplyChanges() override { mLog.push_back("apply"); }
    void CommitChanges() override { mLog.push_back("commit"); }
    void ApplyChangesTo(QSScriptPaneInterface*) override { mLog.push_back("apply to"); }
    void SyncWithSelection() override { mLog.push_back("sync"); }
    void SetMessageHandler(QSMessageHandler* handler) override { mHandler = handler; }
    void ActivatePane(QSScriptPaneInterface* pane) override {
        mLog.push_back(pane != nullptr ? "activate pane" : "activate none");
    }

    QSMessageHandler* mHandler = nullptr;

private:
    std::vector<std::string>& mLog;
};

// A window on one screen; showing and hiding only flip its visibility.
class FakePaletteImp : public QSFloatingPaletteImp {
public:
    bool IsVisible() const override { return mVisible; }
    QSGenericRect<int> GetFrame() const override { return mFrame; }
    void SetFrame(const QSGenericRect<int>& frame) override {
        mFrame = frame;
        ++mFramesSet;
    }
    QSGenericRect<int> GetDefaultFrame() const override { return {}; }
    void Show() override { mVisible = true; }
    void Hide() override { mVisible = false; }
    void MakeKey() override { mKey = true; }
    bool IsKey() const override { return mKey; }
    QSGenericRect<int> GetScreenFrameFor(const QSGenericRect<int>&) const override {
        return mScreen;
    }

    bool mVisible = false;
    bool mKey = false;
    int mFramesSet = 0;
    QSGenericRect<int> mFrame{100, 100, 300, 500};
    QSGenericRect<int> mScreen{0, 0, 1920, 1080};
};

// A navigator window over the fakes: one table and one bottom pane.
class FakeNavigatorWindow : public QSNavigatorWindow {
public:
    explicit FakeNavigatorWindow(std::vector<std::string>& log)
        : mLog(log), mPane(std::make_unique<LoggingBottomPane>(log)),
          mTable(std::make_shared<LoggingTable>(mTableLog)),
          mDynamic(std::make_unique<QSDynamic>(mTable)) {}

    QSFloatingPaletteImp* GetImp() const override { return &mImp; }
    int GetSplitterPosition() const override { return mSplitter; }
    void TabKeyPressed(bool shift) override { mLog.push_back(shift ? "back tab" : "tab"); }
    QSDynamic* GetCurrentDynamic() const override { return mDynamic.get(); }
    QSNavBottomPaneController* GetBottomPane() const override {
        return mShownPane != nullptr ? mShownPane : mPane.get();
    }
    void SelectTab(const std::string& tab) override {
        SetOpenTab(tab);
        mLog.push_back("tab " + tab);
    }
    void RefreshPanels() override { mLog.push_back("panels"); }
    void SetSplitterPosition(int position) override { mSplitter = position; }
    void DidShow() override { mLog.push_back("did show"); }

    std::vector<std::string>& mLog;
    // The table's calls, apart from the window's.
    std::vector<std::string> mTableLog;
    mutable FakePaletteImp mImp;
    int mSplitter = -1;
    std::unique_ptr<LoggingBottomPane> mPane;
    // A pane of the test's own that the window shows in place of the logging one.
    QSNavBottomPaneController* mShownPane = nullptr;
    std::shared_ptr<LoggingTable> mTable;
    std::unique_ptr<QSDynamic> mDynamic;
};

// Makes the fake window into the log the test gives it. The fake window shows no Scene
// Properties pane of the factory's; a window that asks for one gets none.
class FakeWindowFactory : public QSNavigatorWindowFactory {
public:
    explicit FakeWindowFactory(std::vector<std::string>& log) : mLog(log) {}
    std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() override {
        return std::make_unique<FakeNavigatorWindow>(mLog);
    }
    std::unique_ptr<QSNavScenePropertiesController> CreateScenePropertiesController() override {
        return nullptr;
    }

private:
    std::vector<std::string>& mLog;
};

// Plain save panels without a writer: each logs the name it proposes and answers the name the
// test typed, as the writer typed it; an empty name cancels the panel.
class TypedSavePanels : public QSCommonDialogFactory {
public:
    explicit TypedSavePanels(std::vector<std::string>& log) : mLog(log) {}
    bool ShowFontDialog() override { return false; }
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string&, const std::string&, std::int32_t,
                                   bool) override {
        return nullptr;
    }
    std::unique_ptr<QSGenericSaveAsDialog>
    CreateGenericSaveAsDialog(const std::string& defaultName) override {
        mLog.push_back("save panel '" + defaultName + "'");
        return std::make_unique<Panel>(mTyped);
    }

    std::string mTyped;

private:
    class Panel : public QSGenericSaveAsDialog {
    public:
        explicit Panel(std::string typed) : mTyped(std::move(typed)) {}
        bool Run() override { return !mTyped.empty(); }
        std::shared_ptr<QSFileSpec> GetFileSpec() override {
            return std::make_shared<QSFileSpec>(mTyped);
        }
        std::shared_ptr<QSFileSpec>
        GetFileSpecWithExtension(const std::string& extension) override {
            return std::make_shared<QSFileSpec>(WithExtension(QSFileSpec(mTyped), extension));
        }

    private:
        std::string mTyped;
    };

    std::vector<std::string>& mLog;
};

} // namespace qs::test
