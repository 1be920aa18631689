// The print command of a script document: the script's pages, as the printing preferences
// choose them, printed on the destination of the document's print settings.
#pragma once

#include "printing/QSPrintMgr.h"

class QSSPDocument;

class QSScriptPrintMgr : public QSPrintMgr {
public:
    QSScriptPrintMgr(const QSPrintSpec& printSpec, QSSPDocument& document);

    // No print dialog is built yet, so the print settings stand as the document keeps them and
    // the command always goes on to print.
    bool RunDialog() override;
    // Checks the header and footer margins against the job's printable area, prints the script
    // on paper of its page size in the printing colours, with the title page when the
    // preferences ask for it, and finishes the job. The script's theme and output flags are as
    // before however it ends. Raises QSException when the job could not be opened or ended, and whatever
    // printing or writing the destination raised.
    void DoPrint() override;

private:
    QSSPDocument& mScriptDocument;
};
