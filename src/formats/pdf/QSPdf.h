// The program's access to PDF files: plain functions over the PDF library, which lies in a
// module of its own opened at the first call (QSPdfReaderModule), behind one opaque document
// handle, one set of text-extraction settings for the whole process, and text handed
// back in zero-closed buffers that the caller releases with QSPdfFree. Pages count from 1; text
// coordinates are points from the page's top left corner, y growing downwards.
#pragma once

#include <cstddef>

struct QSPdfDocument;
struct QSPdfWord;

// Open results besides 0.
constexpr int kQSPdfFileUnreadable = 1;
constexpr int kQSPdfDataRefused = 3;
constexpr int kQSPdfLocked = 4;
constexpr int kQSPdfOutOfMemory = 1002;
// The PDF reader module could not be opened: QSPdfReaderModule::Error says why.
constexpr int kQSPdfNoReader = 1003;

// --- Set-up. Every setter and every open sets the library up first.
// The configuration file is read for its "textEOL" lines; none gives the defaults. Once.
void QSPdfInitialize(const char* configFile);
void QSPdfShutdown();
// The PDF library's version.
const char* QSPdfGetVersion();
// One configuration command: "textEOL unix", "textEOL dos" or "textEOL mac".
void QSPdfSetConfigLine(const char* line);
// "UTF-8" (the default) or "Latin1": the encoding of every text the layer returns.
void QSPdfSetTextEncoding(const char* encoding);
// The library's messages, with the data given here, the category (always 0: the library names
// none) and the position in the file (-1: the library gives none). None silences them again.
using QSPdfErrorCallback = void (*)(void* data, int category, long long position,
                                    const char* message);
void QSPdfSetErrorCallback(QSPdfErrorCallback callback, void* data);
// Whether the text of a page range ends each page with a form feed (on by default).
void QSPdfSetTextPageBreaks(int on);

// --- The process-wide text control. A flag clear sets reading order, except for
// QSPdfSetReadingOrder, whose clear sets physical layout.
void QSPdfSetReadingOrder(int on);
void QSPdfSetPhysicalLayout(int on);
void QSPdfSetSimpleLayout(int on);
void QSPdfSetTableLayout(int on);
void QSPdfSetLinePrinter(int on);
void QSPdfSetRawOrder(int on);
// The character width of the layer's own layouts; 0 takes the page's most common one.
void QSPdfSetFixedPitch(double pitch);
// The line step of the layer's own layouts; 0 takes the page's most common one.
void QSPdfSetFixedLineSpacing(double spacing);
// Rotated words are left out of the layer's own layouts.
void QSPdfSetDiscardDiagonalText(int on);

// --- Documents. The password is taken as owner and as user password. The bytes of a memory
// document must outlive its handle. 0 with the handle, or an open result with none.
int QSPdfOpenFile(QSPdfDocument** out, const char* path);
int QSPdfOpenFileWithPassword(QSPdfDocument** out, const char* path, const char* password);
int QSPdfOpenMemory(QSPdfDocument** out, const char* bytes, size_t length);
int QSPdfOpenMemoryWithPassword(QSPdfDocument** out, const char* bytes, size_t length,
                                const char* password);
void QSPdfClose(QSPdfDocument* document);
// -1 for no document.
int QSPdfGetPageCount(const QSPdfDocument* document);

// The boxes "media", "crop", "bleed", "trim" and "art", the name's case ignored; 0 for any
// other name and for a page outside the document.
double QSPdfGetPageBoxX1(const QSPdfDocument* document, int page, const char* box);
double QSPdfGetPageBoxY1(const QSPdfDocument* document, int page, const char* box);
double QSPdfGetPageBoxX2(const QSPdfDocument* document, int page, const char* box);
double QSPdfGetPageBoxY2(const QSPdfDocument* document, int page, const char* box);
double QSPdfGetPageCropWidth(const QSPdfDocument* document, int page);
double QSPdfGetPageCropHeight(const QSPdfDocument* document, int page);
// 0, 90, 180 or 270.
int QSPdfGetPageRotation(const QSPdfDocument* document, int page);
double QSPdfGetPageUserUnit(const QSPdfDocument* document, int page);

int QSPdfOkToCopy(const QSPdfDocument* document);
int QSPdfOkToPrint(const QSPdfDocument* document);
int QSPdfOkToChange(const QSPdfDocument* document);
int QSPdfOkToAddNotes(const QSPdfDocument* document);

// --- Text, only from documents that allow copying. A first page below 1 is 1; a last page
// past the count or before the first page runs the range to the end.
char* QSPdfGetPageText(QSPdfDocument* document, int firstPage, int lastPage, int* length);
// 1 when the file was written.
int QSPdfWritePageText(QSPdfDocument* document, int firstPage, int lastPage, const char* path);
// The text of a rectangle of one page, in text coordinates (or page coordinates for User).
char* QSPdfGetRegionText(QSPdfDocument* document, int page, int* length, double x0, double y0,
                         double x1, double y1);
char* QSPdfGetRegionTextUser(QSPdfDocument* document, int page, int* length, double x0,
                             double y0, double x1, double y1);

// The current word list: replaced by a page's words (of a rectangle in page coordinates); a
// page outside the document leaves it as it was.
void QSPdfMakeWordList(QSPdfDocument* document, int page);
void QSPdfMakeWordListForRect(QSPdfDocument* document, int page, double x0, double y0, double x1,
                              double y1);
// 1 left to right, 0 without a list.
int QSPdfGetWordListDirection(const QSPdfDocument* document);
int QSPdfGetWordCount(const QSPdfDocument* document);
// None without a list or for an index outside it.
const QSPdfWord* QSPdfGetWord(const QSPdfDocument* document, int index);
char* QSPdfGetWordText(const QSPdfWord* word, int* length);
void QSPdfGetWordBBox(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                      double* yMax);
// The same box in the page's own coordinates, its first corner the smaller.
void QSPdfGetWordBBoxUser(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                          double* yMax);
// Nothing for a character outside the word.
void QSPdfGetCharBBox(const QSPdfWord* word, int index, double* xMin, double* yMin, double* xMax,
                      double* yMax);
void QSPdfGetCharBBoxUser(const QSPdfWord* word, int index, double* xMin, double* yMin,
                          double* xMax, double* yMax);
int QSPdfGetWordLength(const QSPdfWord* word);
double QSPdfGetWordFontSize(const QSPdfWord* word);
// The name of the word's font as the file gives it, in a new buffer; none for no word.
char* QSPdfGetWordFontName(const QSPdfWord* word, int* length);
int QSPdfGetWordRotation(const QSPdfWord* word);
int QSPdfGetWordSpaceAfter(const QSPdfWord* word);

// --- Files embedded in the document, from 0.
int QSPdfGetEmbeddedFileCount(const QSPdfDocument* document);
// The file's name in the layer's encoding; none for an index outside the files.
char* QSPdfGetEmbeddedFileName(const QSPdfDocument* document, int index, int* length);
// The file's bytes; none for an index outside the files or a file the library cannot read.
char* QSPdfGetEmbeddedFileData(const QSPdfDocument* document, int index, int* length);
// 1 when the file's bytes were written to the path (through a temporary name).
int QSPdfSaveEmbeddedFile(const QSPdfDocument* document, int index, const char* path);

void QSPdfFree(char* buffer);
