// The print command of a script document: the script's pages, as the printing preferences
// choose them, printed on the destination of the document's print settings.
#pragma once

#include "printing/QSPrintMgr.h"

class QSSPDocument;

class QSScriptPrintMgr : public QSPrintMgr {
public:
    QSScriptPrintMgr(const QSPrintSpec& printSpec, QSSPDocument& document);

    // The print dialog the common dialog factory gives for the script; once confirmed, the
    // check of the script's format, asked about first when the preferences say so. False when
    // the dialog was cancelled, there is none, or the check found something to mend.
    bool RunDialog() override;
    // Checks the header and footer margins against the job's printable area, prints the script
    // on paper of its page size in the printing colours, with the title page when the
    // preferences ask for it, and finishes the job. The script's theme and output flags are as
    // before however it ends. Raises QSException when the job could not be opened or ended, and
    // whatever printing or writing the destination raised.
    void DoPrint() override;

private:
    // The question before the check: its two switches are stored, and the check runs unless
    // the user chose to print now.
    bool RunPreScanStep();
    // True when the check lets printing go on; without a Format Assistant nothing holds it up.
    bool RunFormatAssistant();

    QSSPDocument& mScriptDocument;
};
