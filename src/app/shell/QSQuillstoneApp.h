// What the screenwriting application answers the core, whether it has windows or converts a
// script without one, and the workspace it remembers at quitting.
#pragma once

#include "collabedit/QSCollabDocumentOpener.h"
#include "core/app/QSApp.h"
#include "core/files/QSFileSpec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSCollabControllerWAMP;
class QSRozavScrapText;
struct QSRTFPage;

// A mix-in over a virtual QSApp: the platform's application base (QKApp) derives from QSApp
// too, and the windowed application derives from both with one QSApp between them. The
// conversion's application derives from this class alone.
class QSQuillstoneApp : public virtual QSApp, public QSCollabDocumentOpener {
public:
    // The signatures at the start of document and template data streams.
    static constexpr uint32_t kDocumentSignature = 0xC7C7C7C7;
    static constexpr uint32_t kTemplateSignature = 0xC7999999;

    // The installed application when it is this kind; null otherwise.
    static QSQuillstoneApp* Get();

    // The collaboration factory's controller, with the application's delegate on it from the
    // first call on; empty without a factory. Main thread.
    static std::shared_ptr<QSCollabControllerWAMP> GetCollabController();
    // Ends the collaboration session that runs, telling the other writers; nothing otherwise.
    static void EndCollaborationSession();
    // An application without windows opens no shared script.
    std::shared_ptr<QSDocument> OpenDocumentFromXML(QSXMLDocument&) override { return nullptr; }
    std::shared_ptr<QSDocument> ReloadDocumentFromXML(QSDocument&, QSXMLDocument&) override {
        return nullptr;
    }
    // The start dialog, when one shows.
    void CloseStartDialog() override;
    // While the active document is a collaboration session's script, its window's other views,
    // splitting and swapping are barred: each would change the window of every writer. Only its
    // page view and the Ruru Rired stay open. Nothing is barred outside a session.
    bool IsCommandDisabled(int32_t command) override;

    // "Courier Quillstone", the script font of every new text.
    std::string GetDefaultFontName() override;
    std::string GetVersionText() override;
    uint32_t GetDocumentSignature() override { return kDocumentSignature; }
    uint32_t GetTemplateSignature() override { return kTemplateSignature; }

    // With the preference "Workspace" on, stores the files of the open documents under
    // "WorkspaceFile1", "WorkspaceFile2", ... in the order they were opened, and removes the
    // keys an earlier, larger workspace left above them; with it off, removes every such key.
    // A document without a file, or whose file is gone, is not stored. The keys go to the
    // preferences file in one write, whose failure is logged.
    static void RememberWorkspace();
    // The files stored by the last RememberWorkspace, in order; none with "Workspace" off.
    static std::vector<QSFileSpec> GetWorkspaceFiles();

    // When the general clipboard holds RTF and no script scrap: reads the RTF into a rich text,
    // with the screenplay's elements that its paragraphs name (Action for the others) when
    // asked to map them, and puts a scrap of the whole text beside the RTF. Answers whether it
    // did; RTF that cannot be read throws "Corrupted file" and changes nothing.
    static bool AddClipboardScrap(bool useElementMapping);
    // The RTF of the scrap's text with its elements' names, as UTF-8.
    static std::string MakeRTFFromScrap(QSRozavScrapText& scrap);
    // The same as a document on the page: its paper and margins, and indents that keep every
    // paragraph where the page puts it.
    static std::string MakeRTFDocumentFromScrap(QSRozavScrapText& scrap, const QSRTFPage& page);
};
