// The platform side of a document: how the core asks the platform to redraw, mark edited,
// save and close a document, and reads its title, window, print settings and file.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/ui/QSPrintSpec.h"
#include "core/ui/QSWindowState.h"

#include <memory>
#include <string>

class QSDocument;
class QSFile;
class QSWindow;

// The platform layer derives its documents from it.
class QSPlatformDocument {
public:
    QSPlatformDocument() = default;
    // Takes ownership of the document; a document that already has an owner is shared with
    // it rather than owned twice.
    explicit QSPlatformDocument(QSDocument* document);
    // Marks the document closing, then releases it.
    virtual ~QSPlatformDocument();

    QSPlatformDocument(const QSPlatformDocument&) = delete;
    QSPlatformDocument& operator=(const QSPlatformDocument&) = delete;

    virtual void Redraw() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool IsModified() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // A status text for the duration of an automatic save.
    virtual void ShowStatusText(const std::string& text) = 0;
    virtual void ClearStatusText() = 0;
    // The platform's standard save.
    virtual bool Save() = 0;
    // Saves through the document's Save command.
    virtual void SaveThroughCommand();
    // Null when the document has no window.
    virtual QSWindow* GetWindow() = 0;
    virtual QSWindowState GetWindowState() const = 0;
    virtual void RestoreWindowState(QSWindowState& state) = 0;
    // Saves as that file, in the XML script format.
    virtual void SaveTo(QSFileSpec& spec) = 0;
    virtual void WriteToFile(QSFile& file) = 0;
    virtual bool HasFile() const = 0;
    // The file the XML document format has just written the document to.
    virtual void SetFileSpec(QSFileSpec& spec) = 0;
    virtual QSPrintSpec GetPrintSpec() const = 0;
    // An empty spec when the document has no file.
    virtual QSFileSpec GetFileSpec() const = 0;
    virtual void Close() = 0;
    // The platform's Save As panel.
    virtual void SaveAs() = 0;
    // Reads the document's file again into a document that takes this one's place; this one
    // stays when the file cannot be read.
    virtual void Revert() = 0;

    QSDocument* GetDocument() const { return mDocument.get(); }
    // Whether the document may close now: its delegate and the close preventers decide.
    bool CanClose() const;

protected:
    // For platform documents that make their core document in their own constructor.
    void SetDocument(std::shared_ptr<QSDocument> document) { mDocument = std::move(document); }

private:
    std::shared_ptr<QSDocument> mDocument;
};
