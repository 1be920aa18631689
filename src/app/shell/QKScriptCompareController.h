// Compare Scripts on this platform: asks for the script to compare with, makes the changes
// document over the current window, runs the comparison and shows the result or discards it.
#pragma once

#include "app/shell/QKSPDocument.h"
#include "formats/compare/QSScriptCompareController.h"

#include <memory>

class QKScriptCompareController : public QSScriptCompareController {
public:
    // The document is not owned and stays the current one for the whole command.
    explicit QKScriptCompareController(QKSPDocument& document);

    // The changes document of the two, named after the current one and lying over its window;
    // an alert when the other is missing. Answers the shown result, or null.
    QKRozavDocument* CompareDocuments(QSSPDocument* current, QSSPDocument* other);

protected:
    std::unique_ptr<QSSPDocument> CreateDocument() override;
    // The open panel, then the chosen file read and compared; nothing when it is cancelled.
    void ChooseAndCompare() override;

private:
    // The alert for a file that cannot be compared, with the reason when there is one.
    void AlertNotComparable(const std::string& reason);

    QKSPDocument& mPlatformDocument;
    // The platform side of the documents read only to be compared.
    QKSPDocument mBridge;
};

// The script document's Compare Scripts command: reports its usage, then runs the whole command.
void QKRunScriptCompare(QKSPDocument& document);
