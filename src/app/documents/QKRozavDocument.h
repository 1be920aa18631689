// The platform document of an engine document: the script document and the rich-text document
// derive from it. It saves through the document's own XML writer and keeps the undo manager
// its windows' Undo and Redo reach.
#pragma once

#include "platform/QKDocument.h"

#include <string>

class QSRozavDocument;
class QSUndoMgr;

class QKRozavDocument : public QKDocument {
public:
    // The engine document this platform document owns.
    QSRozavDocument* GetRozavDocument() const;
    // The script's undo manager for a script, the document's own otherwise.
    virtual QSUndoMgr* GetUndoMgr() const;

    // A read-only document has no file to save over: false, as for one without a file, so that
    // the caller asks where to save it.
    bool Save() override;
    // Posts "document window deactivated" about the engine document, then has the document
    // controller close it; it is destroyed once the current event is handled.
    void Close() override;
    // Through the document's own writer, which writes the file wholly or not at all.
    void WriteToFile(QSFile& file) override;
    void WriteViaTemporaryFile(const QSFileSpec& target) override;
    // The document as the text of its XML file.
    std::string GetNativeData() override;
    // The XML script kind, or the read-only kind for a read-only document.
    int GetNativeFileKind() const override;
};
