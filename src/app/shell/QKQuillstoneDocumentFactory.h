// Makes the document of a file being opened: its reader is chosen by the file's kind, which
// its extension gives.
#pragma once

#include "app/shell/QKRozavDocument.h"
#include "core/files/QSFileSpec.h"

#include <memory>
#include <vector>

namespace QKQuillstoneDocumentFactory {

// Scripts and script templates (.qsx, .qsxt) are read as the document their root names: a
// script, or a rich text for "Text". Raises QSException naming the file and the reason it
// cannot be opened: not readable, not a document of the program, or a file of the program that
// is no document (a dictionary, a thesaurus).
// Files of other kinds are imported into a new document without a file of its own; null when
// the writer chose not to open the file after all.
std::unique_ptr<QKRozavDocument> OpenDocument(const QSFileSpec& file);

// Of the copies that unfinished saves of the file left, the newest one that is newer than the
// file and reads whole as an XML document; the empty spec when there is none, or when the file
// is not a script or template in the XML format.
QSFileSpec FindNewerWholeCopy(const std::vector<QSFileSpec>& copies, const QSFileSpec& file);

// A copy in the XML format of a document's newer work (what an unfinished save left, or a
// recovery copy) read as the document of the file, which then belongs to the file (to no file
// when it is empty or a template), with the copy's work still to be saved. Raises as
// OpenDocument does.
std::unique_ptr<QKRozavDocument> OpenCopy(const QSFileSpec& copy, const QSFileSpec& file);

} // namespace QKQuillstoneDocumentFactory
