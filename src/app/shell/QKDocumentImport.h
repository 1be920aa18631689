// The road of a file of another kind into a new document: its bytes are read into memory, an
// importer reads them into the document, and the document is kept only when the importer read
// every byte. An imported document has no file of its own, so saving it asks where, and the file
// it came from is never written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QKAttributedString;
class QKRozavDocument;
class QSFileSpec;
class QSImportObject;
class QSMemObject;

namespace QKDocumentImport {

// Text and older script files larger than this are refused before they are read.
inline constexpr int64_t kLargestImportedFile = 64 * 1024 * 1024;

// The file's bytes, in a memory object that input streams read from its start. A file that
// cannot be read, or holds more than the limit, is refused naming the file and the reason.
[[nodiscard]] std::unique_ptr<QSMemObject> ReadFile(const QSFileSpec& file, int64_t limit);

// Imports under a progress window; false when the writer cancelled it. An importer that raises,
// or stops before the end of its stream, is refused naming the file and the reason ("the file
// could not be read to its end" for one that just stops); the caller then throws the document
// away, as it does after a cancel.
[[nodiscard]] bool Run(QSImportObject& importer, const QSFileSpec& file);

// The document has no file; it is named after the file it came from, without the extension,
// until it is saved, and it counts as unmodified with nothing to undo.
void MarkImported(QKRozavDocument& document, const QSFileSpec& source);

// A new script of the lines of a plain text (in the PDF importer's layout when asked), with the
// caret at its start; none when the writer cancelled. Refused as Run refuses.
[[nodiscard]] std::unique_ptr<QKRozavDocument> ImportScript(const QSFileSpec& source,
                                                            QSMemObject& bytes, bool pdfLayout);
// A new rich text of a plain text, as it is; none when the writer cancelled.
[[nodiscard]] std::unique_ptr<QKRozavDocument> ImportText(const QSFileSpec& source,
                                                          QSMemObject& bytes);

// A new rich text of styled text read from another program's file, formats and all, with the
// caret at its start.
[[nodiscard]] std::unique_ptr<QKRozavDocument> ImportRichText(const QSFileSpec& source,
                                                              const QKAttributedString& string);

// A new script of a file-converter file, or of a plain text read as one; none when the writer
// cancelled. Refused as Run refuses, naming what in the file could not be read.
[[nodiscard]] std::unique_ptr<QKRozavDocument> ImportFileConverter(const QSFileSpec& source,
                                                                   QSMemObject& bytes);

} // namespace QKDocumentImport
