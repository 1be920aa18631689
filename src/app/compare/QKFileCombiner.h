// Combine Files on this platform: checks that the scripts are saved, lets the writer choose and
// order them, and opens the combined copy, untitled, once it is complete.
#pragma once

#include "formats/combine/QSFileCombiner.h"

#include <string>
#include <vector>

class QKRozavDocument;
class QKSPDocument;

class QKFileCombiner : public QSFileCombiner {
public:
    explicit QKFileCombiner(QSFileSpec baseFile) : QSFileCombiner(std::move(baseFile)) {}

    // The whole command for the script document: the checks, the open panel, the window.
    static void RunCombineCommand(QKSPDocument& current);
    // Whether the command can run: the window that orders the scripts is installed.
    static bool CanCombine();
    // The window over the files, the current script first; false when it was cancelled.
    static bool ShowCombineDialog(std::vector<QSFileSpec> files);
    // The default script template's file; an empty spec when it or its folder is missing.
    static QSFileSpec GetDefaultScriptTemplate();
    // "Combined Copy", followed by " 2", " 3", … when an open document has that title.
    static std::string MakeUniqueName();

    // A new document from the default script template, filled and shown as "Combined Copy"
    // without a file; a file that cannot be read alerts with the reason and leaves nothing open.
    void Combine() override;
    // The document Combine showed last; null when it showed none.
    QKRozavDocument* GetCombinedDocument() const { return mCombined; }

private:
    QKRozavDocument* mCombined = nullptr;
};
