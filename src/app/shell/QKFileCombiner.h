// Combine Files on this platform: checks that the scripts are saved, lets the writer choose and
// order them in the document controller's window, and opens the combined copy, untitled, among
// the controller's documents once it is complete.
#pragma once

#include "formats/combine/QSFileCombiner.h"

#include <string>
#include <vector>

class QKDocumentController;
class QKRozavDocument;
class QKSPDocument;

class QKFileCombiner : public QSFileCombiner {
public:
    QKFileCombiner(QSFileSpec baseFile, QKDocumentController& documents)
        : QSFileCombiner(std::move(baseFile)), mDocuments(documents) {}

    // The whole command for the script document: the checks, the open panel, the window.
    static void RunCombineCommand(QKSPDocument& current, QKDocumentController& documents);
    // Whether the command can run: the controller has the window that orders the scripts.
    static bool CanCombine(const QKDocumentController& documents);
    // The window over the files, the current script first; false when it was cancelled.
    static bool ShowCombineDialog(std::vector<QSFileSpec> files, QKDocumentController& documents);
    // The default script template's file; an empty spec when it or its folder is missing.
    static QSFileSpec GetDefaultScriptTemplate();
    // "Combined Copy", followed by " 2", " 3", … when an open document has that title.
    static std::string MakeUniqueName(const QKDocumentController& documents);

    // A new document from the default script template, filled and shown as "Combined Copy"
    // without a file; a file that cannot be read alerts with the reason and leaves nothing open.
    void Combine() override;
    // The document Combine showed last; null when it showed none.
    QKRozavDocument* GetCombinedDocument() const { return mCombined; }

private:
    QKDocumentController& mDocuments;
    QKRozavDocument* mCombined = nullptr;
};
