#include "printing/QSPrintMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPrintFactory.h"

QSPrintMgr::QSPrintMgr(const QSPrintSpec& printSpec, QSDocument* document)
    : mPrintSpec(printSpec),
      mSession(QSAbstractSingleton<QSPrintFactory>::The().CreatePrintSession(printSpec)),
      mDocument(document) {}

QSPrintMgr::~QSPrintMgr() = default;

void QSPrintMgr::Print() {
    if (RunDialog())
        DoPrint();
}
