// The platform side of a core document on Qt: its edited state, file, page setup, safe saving
// and the wrapper of its window, which the document kinds make.
#pragma once

#include "core/documents/QSDocumentLock.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/files/QSFileStamp.h"
#include "platform/printing/LPrintSpec.h"

#include <memory>
#include <string>

// The script and text documents derive from it and give it their native data.
class QKDocument : public QSPlatformDocument {
public:
    // The page setup starts with the document paper.
    QKDocument();
    ~QKDocument() override;

    void Redraw() override {}
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    // Without a window the title is empty.
    std::string GetTitle() const override;
    void SetTitle(const std::string& title) override;
    void ShowStatusText(const std::string&) override {}
    void ClearStatusText() override {}
    // Saves to the document's file; false for a document that has none yet, which needs the Save
    // As panel of the document windows.
    bool Save() override;
    QSWindow* GetWindow() override { return mWindow.get(); }
    // The document owns its window's wrapper; null leaves it without a window again.
    void SetWindow(std::unique_ptr<QSWindow> window);
    // The window's state; without a window: window state 0, a zero frame, not visible.
    QSWindowState GetWindowState() const override;
    void RestoreWindowState(QSWindowState& state) override;
    // Saves as that file in the document's native format, which becomes its file.
    void SaveTo(QSFileSpec& spec) override;
    bool HasFile() const override { return !mFileSpec.GetPath().empty(); }
    // The document has just been read from that file or written to it: the file as it is now
    // is the one the document knows.
    void SetFileSpec(QSFileSpec& spec) override;
    // Over the document's own print record, which copies share.
    QSPrintSpec GetPrintSpec() const override;
    QSFileSpec GetFileSpec() const override { return mFileSpec; }
    void Close() override {}
    void SaveAs() override {}
    void Revert() override {}

    // Writes the native data wholly or not at all: to a temporary file beside the target, synced
    // and renamed over it. Raises the writer's QSException on failure; the old file then stays
    // and no temporary file is left.
    virtual void WriteViaTemporaryFile(const QSFileSpec& target);
    // The document serialised in its native format.
    virtual std::string GetNativeData() = 0;
    // The file kind of the native format.
    virtual int GetNativeFileKind() const = 0;

    const std::shared_ptr<LPrintSpec>& GetPrintSpecRecord() const { return mPrintSpec; }

    // The stamp of the document's file when the document last read or wrote it.
    const QSFileStamp& GetKnownFileStamp() const { return mKnownStamp; }
    // False when another program has replaced, changed or removed the file since.
    bool IsFileAsKnown() const { return QSFileStamp::Of(mFileSpec) == mKnownStamp; }
    // From now on the document marks its file open in this program with a lock file beside
    // it, which moves with the file and goes with the document; the windowed program asks it.
    void MarkFileInUse();

private:
    std::unique_ptr<QSWindow> mWindow;
    std::shared_ptr<LPrintSpec> mPrintSpec;
    QSFileSpec mFileSpec;
    QSFileStamp mKnownStamp;
    QSDocumentLock mLock;
    bool mMarksFileInUse = false;
    bool mModified = false;
};
