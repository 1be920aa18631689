/*
 * Answers each call by picking the board's QMimeData in ReadBoard and converting between that and
 * the core's QSMemObject. The desktop's clipboard is read and replaced through Qt; the drag board
 * is kept in mDragData and gives way to the drop's data as long as a drop is current. SetData
 * edits no board in place: it copies what is there, adds one format and puts the copy back.
 */
#include "platform/desktop/QKClipboard.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "text/qt/QKClipboardFormats.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <climits>

namespace {
// Past this many image files the list ends, so that it holds at most one fewer.
constexpr int kMostImageFiles = 50;
const QStringList kImageExtensions = {"gif", "jpg", "jpeg", "png"};

// Null for more than INT_MAX bytes, since the length is handed to Write as an int.
std::unique_ptr<QSMemObject> MemObjectOf(const QByteArray& bytes) {
    if (bytes.size() > INT_MAX)
        return nullptr;
    auto data = std::make_unique<QSMemObject>(0, 256);
    data->Write(bytes.constData(), static_cast<int>(bytes.size()));
    // Back to the start, so that a reader begins at the first byte and not behind the last one
    // written.
    data->SetPosition(0);
    return data;
}

std::unique_ptr<QSMemObject> ImagePathsOf(const QMimeData& mime) {
    auto data = std::make_unique<QSMemObject>(0, 256);
    {
        QSOStream stream(data.get());
        int count = 0;
        for (const QUrl& url : mime.urls()) {
            if (!url.isLocalFile())
                continue;
            const QString path = url.toLocalFile();
            if (!kImageExtensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
                continue;
            // The count goes up before the test: the 49th image is written, the 50th makes the
            // count 50 and ends the loop unwritten.
            if (++count >= kMostImageFiles)
                break;
            stream.WriteString(path.toStdString());
        }
    }
    // The inner block has ended the stream, so nothing it does can move the position after this.
    data->SetPosition(0);
    return data;
}

// A copy of every format of the data, so that one can be added without losing the others.
std::unique_ptr<QMimeData> CopyOf(const QMimeData* mime) {
    auto copy = std::make_unique<QMimeData>();
    if (mime != nullptr) {
        for (const QString& format : mime->formats())
            copy->setData(format, mime->data(format));
    }
    return copy;
}
} // namespace

QKClipboard::QKClipboard() = default;

// Defined here because the header only declares QMimeData, and mDragData needs the whole type to
// delete it.
QKClipboard::~QKClipboard() = default;

const QMimeData* QKClipboard::ReadBoard(int32_t board) const {
    if (board == kQSGeneralClipboard)
        return QGuiApplication::clipboard()->mimeData();
    if (board != kQSDragClipboard)
        return nullptr;
    if (const QMimeData* drop = QKDropScope::Current())
        return drop;
    return mDragData.get();
}

// Fetches the data in full to answer. URLs without an image file among them give an object of
// length 0, which counts as no data.
bool QKClipboard::HasData(const QSFourCharCode& type, int32_t board) {
    const std::unique_ptr<QSMemObject> data = GetData(type, board);
    return data != nullptr && data->GetLength() > 0;
}

void QKClipboard::SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) {
    if (board != kQSGeneralClipboard && board != kQSDragClipboard)
        return;
    std::unique_ptr<QMimeData> mime = CopyOf(ReadBoard(board));
    const QByteArray bytes(data.GetData(), data.GetLength());
    if (type == kQSPlainTextClipboardType)
        mime->setText(QString::fromUtf8(bytes));
    else
        mime->setData(QKClipboardFormatOf(type), bytes);
    // The clipboard takes ownership of the new data and drops the old, which is why the copy had
    // to be made first.
    if (board == kQSGeneralClipboard)
        QGuiApplication::clipboard()->setMimeData(mime.release());
    else
        mDragData = std::move(mime);
}

std::unique_ptr<QSMemObject> QKClipboard::GetData(const QSFourCharCode& type, int32_t board) {
    const QMimeData* mime = ReadBoard(board);
    if (mime == nullptr)
        return nullptr;
    if (type == kQSFileListClipboardType)
        return mime->hasUrls() ? ImagePathsOf(*mime) : nullptr;
    if (type == kQSPlainTextClipboardType)
        return mime->hasText() ? MemObjectOf(mime->text().toUtf8()) : nullptr;
    const QString format = QKClipboardFormatOf(type);
    if (!mime->hasFormat(format))
        return nullptr;
    return MemObjectOf(mime->data(format));
}

void QKClipboard::Clear(int32_t board) {
    if (board == kQSGeneralClipboard)
        QGuiApplication::clipboard()->clear();
    else if (board == kQSDragClipboard)
        mDragData.reset();
}

int32_t QKClipboard::GetTextByteLength(const std::string& text) {
    return text.size() > INT_MAX ? INT_MAX : static_cast<int32_t>(text.size());
}
