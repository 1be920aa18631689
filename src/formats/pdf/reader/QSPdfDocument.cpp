/*
 * Implements documents, page boxes, permissions, embedded files and the process-wide settings on
 * top of poppler's C++ interface. Opening runs through one helper that initializes the layer,
 * loads the document and turns failure into a result code; the handle it makes owns the poppler
 * document until QSPdfClose. Page questions create a poppler page for the one call and drop it
 * again. Text and bytes leave through QSPdfBuffer, whose malloc pairs with the free in QSPdfFree.
 * The settings sit in a single static object that is shared without a lock.
 */
#include "formats/pdf/QSPdf.h"

#include "formats/pdf/reader/QSPdfInternals.h"

#include <poppler/cpp/poppler-embedded-file.h>

#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-version.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <fstream>
#include <new>
#include <sstream>
#include <strings.h>

namespace {

// Replaces poppler's own debug output, so that its messages are dropped while no callback is set.
void Quiet(const std::string&, void*) {}

void Forward(const std::string& message, void*) {
    // Shutdown replaces the settings but leaves this function registered with the library, so the
    // callback is looked up and tested at each message.
    const QSPdfSettings& settings = QSPdfTheSettings();
    if (settings.mErrorCallback)
        settings.mErrorCallback(settings.mErrorData, 0, -1, message.c_str());
}

// The document's embedded file, or null outside its files.
poppler::embedded_file* EmbeddedFile(const QSPdfDocument* document, int index) {
    if (!document || index < 0 || !document->mDocument->has_embedded_files())
        return nullptr;
    // The vector is a copy of pointers; the files themselves belong to the poppler document, so
    // the result is good only while the document is open and must not be deleted.
    const std::vector<poppler::embedded_file*> files = document->mDocument->embedded_files();
    return size_t(index) < files.size() && files[size_t(index)]->is_valid()
               ? files[size_t(index)]
               : nullptr;
}

// The modes exclude each other and the last call wins. Clearing one does not bring back the mode
// before it: table on, then raw off, leaves reading order.
void SetMode(QSPdfLayoutMode mode, int on) {
    QSPdfTheSettings().mControl.mMode = on ? mode : QSPdfLayoutMode::kReadingOrder;
}

// The box's corners, in the page's own coordinates; false for a bad name or page.
bool PageBox(const QSPdfDocument* document, int page, const char* name, poppler::rectf* box) {
    static const struct {
        const char* name;
        poppler::page_box_enum box;
    } kBoxes[] = {{"media", poppler::media_box}, {"crop", poppler::crop_box},
                  {"bleed", poppler::bleed_box}, {"trim", poppler::trim_box},
                  {"art", poppler::art_box}};
    // The page is made first, so a bad page number and a bad name end the same way, with the box
    // untouched.
    const std::unique_ptr<poppler::page> found = QSPdfPage(document, page);
    if (!found || !name)
        return false;
    for (const auto& known : kBoxes)
        if (strcasecmp(name, known.name) == 0) {
            *box = found->page_rect(known.box);
            return true;
        }
    return false;
}

// Shared by the corner and size functions, which differ only in the value they pick. Their lambdas
// capture nothing, as a plain function pointer requires.
double BoxValue(const QSPdfDocument* document, int page, const char* name,
                double (*pick)(const poppler::rectf&)) {
    poppler::rectf box;
    return PageBox(document, page, name, &box) ? pick(box) : 0;
}

int Open(QSPdfDocument** out, const std::function<poppler::document*()>& load) {
    *out = nullptr;
    // Silences the library before it can report anything about the file. It does nothing if the
    // layer is already set up.
    QSPdfInitialize(nullptr);
    try {
        // Owned from here on, so each early return below frees the document.
        std::unique_ptr<poppler::document> document(load());
        if (!document)
            return kQSPdfDataRefused;
        // A locked document was loaded but neither password use opened it. It is dropped, so
        // callers never hold a handle that cannot be read.
        if (document->is_locked())
            return kQSPdfLocked;
        *out = new QSPdfDocument{std::move(document), nullptr};
        return 0;
    } catch (const std::bad_alloc&) {
        return kQSPdfOutOfMemory;
    }
}

int Permission(const QSPdfDocument* document, poppler::permission_enum which) {
    return document && document->mDocument->has_permission(which) ? 1 : 0;
}

} // namespace

// Shared by the setters here and by the code that reads them; changes apply to every open
// document.
QSPdfSettings& QSPdfTheSettings() {
    // A plain static: the layer's settings are process-wide by design, as the library's are.
    static QSPdfSettings settings;
    return settings;
}

std::unique_ptr<poppler::page> QSPdfPage(const QSPdfDocument* document, int page) {
    if (!document || page < 1 || page > document->mDocument->pages())
        return nullptr;
    // Callers count pages from 1 and poppler from 0: page 1 becomes index 0, and the last page
    // equals the count. The new page belongs to the caller.
    return std::unique_ptr<poppler::page>(document->mDocument->create_page(page - 1));
}

char* QSPdfBuffer(const std::string& text, int* length) {
    // A text longer than its length can say is none, rather than one cut short.
    auto* buffer = text.size() <= size_t(std::numeric_limits<int>::max())
                       ? static_cast<char*>(std::malloc(text.size() + 1))
                       : nullptr;
    // Covers both a text that is too long and a failed malloc.
    if (!buffer) {
        if (length)
            *length = 0;
        return nullptr;
    }
    std::memcpy(buffer, text.data(), text.size());
    // The closing zero is not part of the length: "abc" takes 4 bytes and reports 3. Bytes of 0
    // inside the text are kept, so callers with binary data must go by the length.
    buffer[text.size()] = '\0';
    if (length)
        *length = int(text.size());
    return buffer;
}

// The encoding is read at each call, so a change affects the texts fetched after it and not
// buffers already handed out.
std::string QSPdfEncode(const poppler::ustring& text) {
    if (QSPdfTheSettings().mLatin1)
        return text.to_latin1();
    const poppler::byte_array bytes = text.to_utf8();
    return std::string(bytes.begin(), bytes.end());
}

void QSPdfInitialize(const char* configFile) {
    QSPdfSettings& settings = QSPdfTheSettings();
    if (settings.mInitialized)
        return;
    // Set before the file is read, because QSPdfSetConfigLine calls this function again and would
    // otherwise recurse without end. It also means that a configuration file named after the first
    // set-up is not read.
    settings.mInitialized = true;
    poppler::set_debug_error_function(Quiet, nullptr);
    if (configFile) {
        std::ifstream in(configFile);
        for (std::string line; std::getline(in, line);)
            QSPdfSetConfigLine(line.c_str());
    }
}

void QSPdfShutdown() {
    // Assigns a fresh settings object, which drops every choice made so far. Open documents are
    // not closed.
    QSPdfTheSettings() = QSPdfSettings();
}

void QSPdfSetErrorCallback(QSPdfErrorCallback callback, void* data) {
    QSPdfInitialize(nullptr);
    QSPdfSettings& settings = QSPdfTheSettings();
    settings.mErrorCallback = callback;
    settings.mErrorData = data;
    // Registered after the callback and its data are stored, so that a message finds both in
    // place.
    poppler::set_debug_error_function(callback ? Forward : Quiet, nullptr);
}

const char* QSPdfGetVersion() {
    // Kept in a static so that the returned pointer stays valid after the call.
    static const std::string version = poppler::version_string();
    return version.c_str();
}

void QSPdfSetConfigLine(const char* line) {
    QSPdfInitialize(nullptr);
    std::istringstream words(line ? line : "");
    std::string command;
    std::string value;
    // Reads two words split at white space and ignores the rest of the line. A missing value
    // leaves an empty string, which matches no case below, so the line ending stays as it was.
    words >> command >> value;
    if (command != "textEOL")
        return;
    if (value == "unix")
        QSPdfTheSettings().mEol = "\n";
    else if (value == "dos")
        QSPdfTheSettings().mEol = "\r\n";
    else if (value == "mac")
        QSPdfTheSettings().mEol = "\r";
}

void QSPdfSetTextEncoding(const char* encoding) {
    QSPdfInitialize(nullptr);
    // Any other name, and null, selects UTF-8 rather than keeping the current encoding.
    QSPdfTheSettings().mLatin1 = encoding && strcasecmp(encoding, "Latin1") == 0;
}

void QSPdfSetTextPageBreaks(int on) {
    QSPdfInitialize(nullptr);
    QSPdfTheSettings().mPageBreaks = on != 0;
}

void QSPdfSetReadingOrder(int on) {
    QSPdfTheSettings().mControl.mMode =
        on ? QSPdfLayoutMode::kReadingOrder : QSPdfLayoutMode::kPhysical;
}

void QSPdfSetPhysicalLayout(int on) {
    SetMode(QSPdfLayoutMode::kPhysical, on);
}

void QSPdfSetSimpleLayout(int on) {
    SetMode(QSPdfLayoutMode::kSimple, on);
}

void QSPdfSetTableLayout(int on) {
    SetMode(QSPdfLayoutMode::kTable, on);
}

void QSPdfSetLinePrinter(int on) {
    SetMode(QSPdfLayoutMode::kLinePrinter, on);
}

void QSPdfSetRawOrder(int on) {
    SetMode(QSPdfLayoutMode::kRaw, on);
}

void QSPdfSetFixedPitch(double pitch) {
    QSPdfTheSettings().mControl.mFixedPitch = pitch;
}

void QSPdfSetFixedLineSpacing(double spacing) {
    QSPdfTheSettings().mControl.mFixedLineSpacing = spacing;
}

void QSPdfSetDiscardDiagonalText(int on) {
    QSPdfTheSettings().mControl.mDiscardDiagonal = on != 0;
}

int QSPdfOpenFileWithPassword(QSPdfDocument** out, const char* path, const char* password) {
    *out = nullptr;
    // Tried here first because a failed load only gives null: this test separates a path that
    // cannot be read, result 1, from data the library refuses, result 3.
    if (!path || !std::ifstream(path, std::ios::binary))
        return kQSPdfFileUnreadable;
    const std::string secret = password ? password : "";
    // The lambda holds references to locals, which is fine because Open runs it before it returns.
    return Open(out, [&] { return poppler::document::load_from_file(path, secret, secret); });
}

int QSPdfOpenMemoryWithPassword(QSPdfDocument** out, const char* bytes, size_t length,
                                const char* password) {
    *out = nullptr;
    // Poppler takes the length as an int, so anything above that range is refused instead of being
    // cut by the conversion below.
    if (!bytes || length == 0 || length > size_t(std::numeric_limits<int>::max()))
        return kQSPdfDataRefused;
    const std::string secret = password ? password : "";
    return Open(out, [&] {
        return poppler::document::load_from_raw_data(bytes, int(length), secret, secret);
    });
}

// Deletes the handle together with the poppler document it owns; null is allowed.
void QSPdfClose(QSPdfDocument* document) {
    delete document;
}

int QSPdfGetPageCount(const QSPdfDocument* document) {
    return document ? document->mDocument->pages() : -1;
}

double QSPdfGetPageBoxX1(const QSPdfDocument* document, int page, const char* box) {
    return BoxValue(document, page, box, [](const poppler::rectf& r) { return r.left(); });
}

double QSPdfGetPageBoxY1(const QSPdfDocument* document, int page, const char* box) {
    return BoxValue(document, page, box, [](const poppler::rectf& r) { return r.top(); });
}

double QSPdfGetPageBoxX2(const QSPdfDocument* document, int page, const char* box) {
    return BoxValue(document, page, box, [](const poppler::rectf& r) { return r.right(); });
}

double QSPdfGetPageBoxY2(const QSPdfDocument* document, int page, const char* box) {
    return BoxValue(document, page, box, [](const poppler::rectf& r) { return r.bottom(); });
}

double QSPdfGetPageCropWidth(const QSPdfDocument* document, int page) {
    return BoxValue(document, page, "crop", [](const poppler::rectf& r) { return r.width(); });
}

double QSPdfGetPageCropHeight(const QSPdfDocument* document, int page) {
    return BoxValue(document, page, "crop", [](const poppler::rectf& r) { return r.height(); });
}

int QSPdfGetPageRotation(const QSPdfDocument* document, int page) {
    const std::unique_ptr<poppler::page> found = QSPdfPage(document, page);
    if (!found)
        return 0;
    // Poppler names the turn instead of giving degrees; portrait falls to the default and gives 0.
    switch (found->orientation()) {
    case poppler::page::landscape:
        return 90;
    case poppler::page::upside_down:
        return 180;
    case poppler::page::seascape:
        return 270;
    default:
        return 0;
    }
}

double QSPdfGetPageUserUnit(const QSPdfDocument*, int) {
    // The library exposes no user unit; every page is taken at 1.
    return 1;
}

int QSPdfOkToCopy(const QSPdfDocument* document) {
    return Permission(document, poppler::perm_copy);
}

int QSPdfOkToPrint(const QSPdfDocument* document) {
    return Permission(document, poppler::perm_print);
}

int QSPdfOkToChange(const QSPdfDocument* document) {
    return Permission(document, poppler::perm_change);
}

int QSPdfOkToAddNotes(const QSPdfDocument* document) {
    return Permission(document, poppler::perm_add_notes);
}

int QSPdfGetEmbeddedFileCount(const QSPdfDocument* document) {
    if (!document || !document->mDocument->has_embedded_files())
        return 0;
    // Counts every listed file, including ones poppler calls invalid. An index below this count
    // can therefore still give no name and no data.
    return int(document->mDocument->embedded_files().size());
}

char* QSPdfGetEmbeddedFileName(const QSPdfDocument* document, int index, int* length) {
    if (length)
        *length = 0;
    try {
        const poppler::embedded_file* file = EmbeddedFile(document, index);
        if (!file)
            return nullptr;
        const std::string name = file->name();
        // The name goes through a poppler string so that it follows the layer's encoding, Latin-1
        // included, like other texts.
        return QSPdfBuffer(QSPdfEncode(poppler::ustring::from_utf8(name.c_str(), int(name.size()))),
                           length);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

char* QSPdfGetEmbeddedFileData(const QSPdfDocument* document, int index, int* length) {
    if (length)
        *length = 0;
    try {
        const poppler::embedded_file* file = EmbeddedFile(document, index);
        if (!file)
            return nullptr;
        const poppler::byte_array data = file->data();
        // The bytes are copied as they are, without the text encoding. A file of no bytes gives a
        // buffer of length 0, which differs from the null for no file.
        return QSPdfBuffer(std::string(data.begin(), data.end()), length);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void QSPdfFree(char* buffer) {
    // Matches the malloc in QSPdfBuffer; delete must not be used on these buffers.
    std::free(buffer);
}
