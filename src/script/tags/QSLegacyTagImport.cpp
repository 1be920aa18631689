#include "script/tags/QSLegacyTagImport.h"

#include "script/tags/QSTagManager.h"
#include "xmltree/QSXML.h"

// TODO: read the older blocks.
bool QSLegacyTagImport::ReadDocumentData(QSXML&) {
    return false;
}

// TODO: read the older blocks.
bool QSLegacyTagImport::ReadParagraphData(QSXML&, const QSGenericRange<int>&) {
    return false;
}

// TODO: apply what was read.
void QSLegacyTagImport::Apply() {}

void QSLegacyTagImport::ReadCategories(QSXML&) {}

void QSLegacyTagImport::ReadElements(QSXML&) {}
