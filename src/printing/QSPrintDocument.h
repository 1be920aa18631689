// The print command of a document, from its print settings: a script's or a rich text's print
// manager, whose dialog and printing run with the text shown in pages.
#pragma once

#include "printing/QSPrintMgr.h"

#include <memory>

class QSRozavDocument;

// The script's print manager for a script, the text printer for a rich text; null for a
// document that does not print.
[[nodiscard]] std::unique_ptr<QSPrintMgr> CreatePrintMgr(QSRozavDocument& document);

// Shows the print dialog and prints what it chose; a text shown without page breaks is shown
// in pages meanwhile. Raises what the printing raises, with the view given back.
void QSPrintDocument(QSRozavDocument& document);
