// Makes the document of a file being opened: its reader is chosen by the file's kind, which
// its extension gives.
#pragma once

#include "app/documents/QKRozavDocument.h"

#include <memory>

class QSFileSpec;

namespace QKQuillstoneDocumentFactory {

// Scripts and script templates (.qsx, .qsxt) are read as the document their root names: a
// script, or a rich text for "Text". Raises QSException naming the file and the reason it
// cannot be opened: not readable, not a document of the program, a kind this build does not
// import yet, or a file of the program that is no document (a dictionary, a thesaurus).
// Files of other kinds are imported into a new document without a file of its own; null when
// the writer chose not to open the file after all.
std::unique_ptr<QKRozavDocument> OpenDocument(const QSFileSpec& file);

} // namespace QKQuillstoneDocumentFactory
