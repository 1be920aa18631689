// What a document asks of whoever shares it (a collaboration session): whether it may close, be
// edited and mark itself edited, and it tells of a new title. Every answer defaults to what a
// document outside a session does.
#pragma once

#include <string>

class QSDocument;

class QSDocumentDelegate {
public:
    virtual ~QSDocumentDelegate() = default;
    virtual void DocumentTitleChanged(QSDocument* /*document*/, const std::string& /*title*/) {}
    // Whether the document may close now.
    virtual bool CanCloseDocument() { return true; }
    virtual void SetMarksEdited(QSDocument* /*document*/, bool /*marks*/) {}
    // Whether the document passes a change of its edited mark on to its platform side.
    virtual bool MarksEdited() { return true; }
    // A document that may not be edited reports no unsaved changes.
    virtual bool CanEditDocument() { return true; }
};
