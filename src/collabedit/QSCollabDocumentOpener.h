// How the application opens the script a session's host sends: as a new untitled document, or
// in place of the contents of the copy a writer already has. The application object answers it;
// the collaboration delegate finds it through the installed QSApp.
#pragma once

#include <memory>

class QSDocument;
class QSXMLDocument;

class QSCollabDocumentOpener {
public:
    virtual ~QSCollabDocumentOpener() = default;

    // A new untitled document shown in a window of its own; null when the XML cannot be read.
    // The XML document serves this one reading.
    virtual std::shared_ptr<QSDocument> OpenDocumentFromXML(QSXMLDocument& xml) = 0;
    // The document's contents replaced by the XML document's; null when they cannot be read,
    // leaving the document as it was.
    virtual std::shared_ptr<QSDocument> ReloadDocumentFromXML(QSDocument& document,
                                                              QSXMLDocument& xml) = 0;
    // Closes the start dialog, when one is showing.
    virtual void CloseStartDialog() {}

    // The installed application's opener; null when the application opens no windows.
    static QSCollabDocumentOpener* Installed();
};
