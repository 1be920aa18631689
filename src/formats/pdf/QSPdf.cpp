// The PDF layer as the program sees it: each call goes to the PDF reader module, opened at the
// first one. Without the module every open fails with kQSPdfNoReader, so no document exists, and
// every other call gives what it gives for no document. Files are written here, through a
// temporary name, from what the module reads.
#include "formats/pdf/QSPdf.h"

#include "formats/pdf/QSPdfReaderFunctions.h"
#include "formats/pdf/QSPdfReaderModule.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"

#include <memory>
#include <new>

namespace {

using Functions = QSPdfReaderFunctions;

// The module's function called with the arguments, or none without the module.
template <auto Function, typename Result, typename... Arguments>
Result Call(Result none, Arguments... arguments) {
    // The result type is deduced from the fallback, so the fallback must have the function's own
    // type. With 0 in place of 0.0, a box value of 612.5 would come back as the int 612.
    const Functions* reader = QSPdfReaderModule::Get();
    return reader != nullptr ? (reader->*Function)(arguments...) : none;
}

// For functions without a result. Without the module the call is dropped, so any output parameters
// keep what the caller put in them.
template <auto Function, typename... Arguments> void Do(Arguments... arguments) {
    if (const Functions* reader = QSPdfReaderModule::Get())
        (reader->*Function)(arguments...);
}

// A text call: its length is 0 unless the module gives a text.
template <auto Function, typename... Arguments>
char* Text(int* length, Arguments... arguments) {
    // Cleared here because without the module nothing behind Call would touch it. A null length is
    // allowed and is passed on as it is.
    if (length)
        *length = 0;
    // The cast makes the result type char*; a bare nullptr would deduce its own type. The length
    // goes last, so only functions that take it as their last parameter can use this helper.
    return Call<Function>(static_cast<char*>(nullptr), arguments..., length);
}

// Gives 1 only once Commit has returned. A length of 0 still creates an empty file, while memory
// failures and the program's own exceptions become 0 for callers that expect a plain result.
int Write(const char* path, const char* bytes, int length) {
    // A negative length turned into size_t would be enormous, so it is refused before the
    // conversion below.
    if (length < 0)
        return 0;
    try {
        // Constructed inside the try block, so a failure to set up the temporary file also ends as
        // 0.
        QSAtomicFileWriter writer{QSFileSpec(path)};
        writer.Write(bytes, size_t(length));
        // Commit comes last: a Write that throws skips it, so partial contents are not committed
        // to the path.
        writer.Commit();
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const QSException&) {
        return 0;
    }
}

using Buffer = std::unique_ptr<char, decltype(&QSPdfFree)>;

} // namespace

// The configuration file is read on the module's side; this call also opens the module if nothing
// has yet.
void QSPdfInitialize(const char* configFile) {
    Do<&Functions::Initialize>(configFile);
}

// Resets the module's settings but does not unload it. As the first call of a run it opens the
// module too.
void QSPdfShutdown() {
    Do<&Functions::Shutdown>();
}

const char* QSPdfGetVersion() {
    return Call<&Functions::GetVersion>("");
}

// A setting goes to the module that is open at that moment. This layer keeps no copy, so settings
// must be made again after QSPdfReaderModule::SetPath leads to another module.
void QSPdfSetConfigLine(const char* line) {
    Do<&Functions::SetConfigLine>(line);
}

void QSPdfSetTextEncoding(const char* encoding) {
    Do<&Functions::SetTextEncoding>(encoding);
}

// The data pointer is handed on untouched and must stay valid for as long as the callback is set.
void QSPdfSetErrorCallback(QSPdfErrorCallback callback, void* data) {
    Do<&Functions::SetErrorCallback>(callback, data);
}

void QSPdfSetTextPageBreaks(int on) {
    Do<&Functions::SetTextPageBreaks>(on);
}

void QSPdfSetReadingOrder(int on) {
    Do<&Functions::SetReadingOrder>(on);
}

void QSPdfSetPhysicalLayout(int on) {
    Do<&Functions::SetPhysicalLayout>(on);
}

void QSPdfSetSimpleLayout(int on) {
    Do<&Functions::SetSimpleLayout>(on);
}

void QSPdfSetTableLayout(int on) {
    Do<&Functions::SetTableLayout>(on);
}

void QSPdfSetLinePrinter(int on) {
    Do<&Functions::SetLinePrinter>(on);
}

void QSPdfSetRawOrder(int on) {
    Do<&Functions::SetRawOrder>(on);
}

void QSPdfSetFixedPitch(double pitch) {
    Do<&Functions::SetFixedPitch>(pitch);
}

void QSPdfSetFixedLineSpacing(double spacing) {
    Do<&Functions::SetFixedLineSpacing>(spacing);
}

void QSPdfSetDiscardDiagonalText(int on) {
    Do<&Functions::SetDiscardDiagonalText>(on);
}

// The module's table has no entry for opening without a password; a null password takes the one
// path through the function below.
int QSPdfOpenFile(QSPdfDocument** out, const char* path) {
    return QSPdfOpenFileWithPassword(out, path, nullptr);
}

int QSPdfOpenFileWithPassword(QSPdfDocument** out, const char* path, const char* password) {
    *out = nullptr;
    // The handle was cleared above because without the module nothing else would set it, and
    // callers may test it instead of the result. The out pointer itself must not be null.
    return Call<&Functions::OpenFileWithPassword>(kQSPdfNoReader, out, path, password);
}

int QSPdfOpenMemory(QSPdfDocument** out, const char* bytes, size_t length) {
    return QSPdfOpenMemoryWithPassword(out, bytes, length, nullptr);
}

int QSPdfOpenMemoryWithPassword(QSPdfDocument** out, const char* bytes, size_t length,
                                const char* password) {
    *out = nullptr;
    return Call<&Functions::OpenMemoryWithPassword>(kQSPdfNoReader, out, bytes, length, password);
}

// The test keeps a close of no document from opening the module for nothing.
void QSPdfClose(QSPdfDocument* document) {
    if (document)
        Do<&Functions::Close>(document);
}

// The fallback equals what the module gives for a null document, so callers see one value for both
// and can tell it from a document with 0 pages.
int QSPdfGetPageCount(const QSPdfDocument* document) {
    return Call<&Functions::GetPageCount>(-1, document);
}

// The 0.0 is also what an unknown box name or page gives. A corner can truly lie at 0, so this
// result alone does not show that the box was found.
double QSPdfGetPageBoxX1(const QSPdfDocument* document, int page, const char* box) {
    return Call<&Functions::GetPageBoxX1>(0.0, document, page, box);
}

double QSPdfGetPageBoxY1(const QSPdfDocument* document, int page, const char* box) {
    return Call<&Functions::GetPageBoxY1>(0.0, document, page, box);
}

double QSPdfGetPageBoxX2(const QSPdfDocument* document, int page, const char* box) {
    return Call<&Functions::GetPageBoxX2>(0.0, document, page, box);
}

double QSPdfGetPageBoxY2(const QSPdfDocument* document, int page, const char* box) {
    return Call<&Functions::GetPageBoxY2>(0.0, document, page, box);
}

double QSPdfGetPageCropWidth(const QSPdfDocument* document, int page) {
    return Call<&Functions::GetPageCropWidth>(0.0, document, page);
}

double QSPdfGetPageCropHeight(const QSPdfDocument* document, int page) {
    return Call<&Functions::GetPageCropHeight>(0.0, document, page);
}

int QSPdfGetPageRotation(const QSPdfDocument* document, int page) {
    return Call<&Functions::GetPageRotation>(0, document, page);
}

// The fallback is 1.0 and not 0.0, so sizes multiplied by the unit stay as they are.
double QSPdfGetPageUserUnit(const QSPdfDocument* document, int page) {
    return Call<&Functions::GetPageUserUnit>(1.0, document, page);
}

// Without the module each permission is denied, in line with the answer for a null document.
int QSPdfOkToCopy(const QSPdfDocument* document) {
    return Call<&Functions::OkToCopy>(0, document);
}

int QSPdfOkToPrint(const QSPdfDocument* document) {
    return Call<&Functions::OkToPrint>(0, document);
}

int QSPdfOkToChange(const QSPdfDocument* document) {
    return Call<&Functions::OkToChange>(0, document);
}

int QSPdfOkToAddNotes(const QSPdfDocument* document) {
    return Call<&Functions::OkToAddNotes>(0, document);
}

// Text takes the length first but hands it to the module last, which matches this parameter order.
char* QSPdfGetPageText(QSPdfDocument* document, int firstPage, int lastPage, int* length) {
    return Text<&Functions::GetPageText>(length, document, firstPage, lastPage);
}

// Has no entry in the module's table: the text comes from the module, while the file is written by
// the program's own writer.
int QSPdfWritePageText(QSPdfDocument* document, int firstPage, int lastPage, const char* path) {
    if (!path)
        return 0;
    int length = 0;
    // The buffer was allocated in the module, so its deleter is QSPdfFree, which returns it there
    // on every way out, including a failed write.
    const Buffer text(QSPdfGetPageText(document, firstPage, lastPage, &length), QSPdfFree);
    // A null text leaves the path untouched and gives 0. An empty text is a buffer of length 0, so
    // it writes an empty file and gives 1.
    return text ? Write(path, text.get(), length) : 0;
}

char* QSPdfGetRegionText(QSPdfDocument* document, int page, int* length, double x0, double y0,
                         double x1, double y1) {
    // The length stands in the middle of the parameters here, so Text cannot be used and the
    // clearing is repeated by hand.
    if (length)
        *length = 0;
    return Call<&Functions::GetRegionText>(static_cast<char*>(nullptr), document, page, length,
                                           x0, y0, x1, y1);
}

char* QSPdfGetRegionTextUser(QSPdfDocument* document, int page, int* length, double x0,
                             double y0, double x1, double y1) {
    if (length)
        *length = 0;
    return Call<&Functions::GetRegionTextUser>(static_cast<char*>(nullptr), document, page,
                                               length, x0, y0, x1, y1);
}

// Fills the list that the word functions below read from the same document, so it must come before
// QSPdfGetWordCount and QSPdfGetWord.
void QSPdfMakeWordList(QSPdfDocument* document, int page) {
    Do<&Functions::MakeWordList>(document, page);
}

void QSPdfMakeWordListForRect(QSPdfDocument* document, int page, double x0, double y0, double x1,
                              double y1) {
    Do<&Functions::MakeWordListForRect>(document, page, x0, y0, x1, y1);
}

int QSPdfGetWordListDirection(const QSPdfDocument* document) {
    return Call<&Functions::GetWordListDirection>(0, document);
}

// The fallback of 0 lets a loop over the words end at once.
int QSPdfGetWordCount(const QSPdfDocument* document) {
    return Call<&Functions::GetWordCount>(0, document);
}

const QSPdfWord* QSPdfGetWord(const QSPdfDocument* document, int index) {
    return Call<&Functions::GetWord>(static_cast<const QSPdfWord*>(nullptr), document, index);
}

char* QSPdfGetWordText(const QSPdfWord* word, int* length) {
    return Text<&Functions::GetWordText>(length, word);
}

// The four outputs stay unset without the module, so callers should give them values beforehand.
void QSPdfGetWordBBox(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                      double* yMax) {
    Do<&Functions::GetWordBBox>(word, xMin, yMin, xMax, yMax);
}

void QSPdfGetWordBBoxUser(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                          double* yMax) {
    Do<&Functions::GetWordBBoxUser>(word, xMin, yMin, xMax, yMax);
}

void QSPdfGetCharBBox(const QSPdfWord* word, int index, double* xMin, double* yMin, double* xMax,
                      double* yMax) {
    Do<&Functions::GetCharBBox>(word, index, xMin, yMin, xMax, yMax);
}

void QSPdfGetCharBBoxUser(const QSPdfWord* word, int index, double* xMin, double* yMin,
                          double* xMax, double* yMax) {
    Do<&Functions::GetCharBBoxUser>(word, index, xMin, yMin, xMax, yMax);
}

int QSPdfGetWordLength(const QSPdfWord* word) {
    return Call<&Functions::GetWordLength>(0, word);
}

double QSPdfGetWordFontSize(const QSPdfWord* word) {
    return Call<&Functions::GetWordFontSize>(0.0, word);
}

char* QSPdfGetWordFontName(const QSPdfWord* word, int* length) {
    return Text<&Functions::GetWordFontName>(length, word);
}

int QSPdfGetWordRotation(const QSPdfWord* word) {
    return Call<&Functions::GetWordRotation>(0, word);
}

int QSPdfGetWordSpaceAfter(const QSPdfWord* word) {
    return Call<&Functions::GetWordSpaceAfter>(0, word);
}

int QSPdfGetEmbeddedFileCount(const QSPdfDocument* document) {
    return Call<&Functions::GetEmbeddedFileCount>(0, document);
}

char* QSPdfGetEmbeddedFileName(const QSPdfDocument* document, int index, int* length) {
    return Text<&Functions::GetEmbeddedFileName>(length, document, index);
}

char* QSPdfGetEmbeddedFileData(const QSPdfDocument* document, int index, int* length) {
    return Text<&Functions::GetEmbeddedFileData>(length, document, index);
}

// Works as QSPdfWritePageText does: the path is tested before the data is fetched, and an embedded
// file of no bytes is saved as an empty file.
int QSPdfSaveEmbeddedFile(const QSPdfDocument* document, int index, const char* path) {
    if (!path)
        return 0;
    int length = 0;
    const Buffer data(QSPdfGetEmbeddedFileData(document, index, &length), QSPdfFree);
    return data ? Write(path, data.get(), length) : 0;
}

// Null is accepted and does not open the module. Other buffers go back to the module because its
// allocator made them.
void QSPdfFree(char* buffer) {
    if (buffer)
        Do<&Functions::Free>(buffer);
}
