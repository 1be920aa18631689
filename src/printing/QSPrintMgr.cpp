/*
 * The dialog's answer decides whether the printing runs; both steps come from the derived class.
 */
#include "printing/QSPrintMgr.h"


QSPrintMgr::QSPrintMgr(const QSPrintSpec& printSpec, QSDocument* document)
    : mPrintSpec(printSpec), mDocument(document) {
    QSPrintSessionImp::Create(mSession, printSpec);
}

QSPrintMgr::~QSPrintMgr() = default;

void QSPrintMgr::Print() {
    if (RunDialog())
        DoPrint();
}
