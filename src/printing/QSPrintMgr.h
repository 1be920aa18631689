// One print command: the print dialog, then the printing, over a document's print settings and a
// printing session that stays open while the command runs.
#pragma once

#include "core/documents/QSPrintSessionImp.h"
#include "core/ui/QSPrintSpec.h"

#include <memory>

class QSDocument;

class QSPrintMgr {
public:
    // Asks the installed print factory for a session over the print spec; an empty or foreign
    // print spec gets none. Raises when no print factory is installed.
    QSPrintMgr(const QSPrintSpec& printSpec, QSDocument* document);
    virtual ~QSPrintMgr();

    QSPrintMgr(const QSPrintMgr&) = delete;
    QSPrintMgr& operator=(const QSPrintMgr&) = delete;

    // Shows the print dialog; true when the user asked to print.
    virtual bool RunDialog() = 0;
    virtual void DoPrint() = 0;

    // Prints only when the dialog said so.
    void Print();

    QSPrintSpec GetPrintSpec() const { return mPrintSpec; }
    void SetPrintSpec(const QSPrintSpec& printSpec) { mPrintSpec = printSpec; }
    QSDocument* GetDocument() const { return mDocument; }

private:
    QSPrintSpec mPrintSpec;
    std::unique_ptr<QSPrintSessionImp> mSession;
    QSDocument* mDocument; // not owned
};
