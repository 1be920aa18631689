// The windowed application's side of a session's shared script: the script a host sends opens
// as a new untitled script window.
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKSPDocument.h"

#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSException.h"
#include "core/collab/QSCollabFactory.h"
#include "core/ui/QSWindow.h"
#include "document/QSRozavDocument.h"
#include "xml/documents/QSSPXMLDocument.h"

#include <exception>

namespace {

// Reads into a document that no window shows yet. When this throws, the unfinished document is
// destroyed and the controller has not been touched.
std::unique_ptr<QKRozavDocument> ReadSharedScript(QSXMLDocument& xml) {
    if (dynamic_cast<QSSPXMLDocument*>(&xml) == nullptr)
        throw QSException("The document received is no script.", 0);
    auto document = std::make_unique<QKSPDocument>();
    try {
        // Whatever standard exception the reader raises leaves as a QSException, the one type
        // callers are promised.
        xml.ReadChecked(document->GetRozavDocument());
    } catch (const std::exception& failure) {
        throw QSException(std::string("The script received does not read: ") + failure.what(), 0);
    }
    // Filling the document is no edit of the writer's, so it starts unmodified.
    document->SetModified(false);
    return document;
}

} // namespace

std::shared_ptr<QSDocument> QKQuillstoneApp::OpenDocumentFromXML(QSXMLDocument& xml) {
    // The script is read before the controller is called, so a failure opens no window. The
    // controller takes ownership, and the pointer it returns is used from here on.
    QKRozavDocument* shown = mController.AddUntitledDocument(ReadSharedScript(xml));
    return shown->GetDocument()->shared_from_this();
}

std::shared_ptr<QSDocument> QKQuillstoneApp::ReloadDocumentFromXML(QSDocument& document,
                                                                   QSXMLDocument& xml) {
    QKRozavDocument* old = nullptr;
    // Matched by identity, not by name or file: an equal copy does not count.
    for (QKRozavDocument* open : mController.GetDocuments())
        if (open->GetDocument() == &document)
            old = open;
    if (old == nullptr)
        return nullptr;
    // Read after the old document is found and before a window is made; a script that does not
    // read leaves the old document open as it was.
    std::unique_ptr<QKRozavDocument> fresh = ReadSharedScript(xml);
    QKRozavDocument* shown = mController.AddUntitledDocument(std::move(fresh));
    // The frame is carried over when both documents have windows; otherwise the new one keeps its
    // own.
    if (QSWindow* before = old->GetWindow(); before != nullptr && shown->GetWindow() != nullptr)
        shown->GetWindow()->SetFrame(before->GetFrame());
    return shown->GetDocument()->shared_from_this();
}

bool QKQuillstoneApp::CanQuit() {
    // Null when no controller is installed or it is of another kind; either way nothing holds up
    // quitting.
    const auto controller = std::dynamic_pointer_cast<QSCollabControllerWAMP>(
        QSCollabFactory::GetInstalledController());
    // MayQuit is asked last, so outside a session it is not called at all.
    return !controller || !controller->IsInSession() || controller->MayQuit();
}
