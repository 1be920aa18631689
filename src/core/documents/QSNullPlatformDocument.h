// The platform side of a document that has none: it does nothing.
#pragma once

#include "core/documents/QSPlatformDocument.h"
#include "core/ui/QSWindow.h"

class QSNullPlatformDocument : public QSPlatformDocument {
public:
    using QSPlatformDocument::QSPlatformDocument;

    void Redraw() override {}
    void SetModified(bool) override {}
    bool IsModified() const override { return false; }
    std::string GetTitle() const override { return {}; }
    void SetTitle(const std::string&) override {}
    void ShowStatusText(const std::string&) override {}
    void ClearStatusText() override {}
    bool Save() override { return true; }
    QSWindow* GetWindow() override { return mWindow.get(); }
    QSWindowState GetWindowState() const override { return QSWindowState(); }
    void RestoreWindowState(QSWindowState&) override {}
    void SaveTo(QSFileSpec&) override {}
    void WriteToFile(QSFile&) override {}
    bool HasFile() const override { return false; }
    void SetFileSpec(QSFileSpec&) override {}
    // Each call wraps a new null implementation, so GetImp on the result is never null.
    QSPrintSpec GetPrintSpec() const override {
        return QSPrintSpec(std::make_unique<QSNullPrintSpecImp>());
    }
    QSFileSpec GetFileSpec() const override { return QSFileSpec(); }
    void Close() override {}
    void SaveAs() override {}
    void Revert() override {}

private:
    std::shared_ptr<QSNullWindow> mWindow = std::make_shared<QSNullWindow>();
};
