#include "core/ui/QSClipboard.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"

namespace {

// The installed clipboard when the board value names a board, else null.
QSClipboardImp* ClipboardFor(int32_t board) {
    if (board != kQSGeneralClipboard && board != kQSDragClipboard)
        return nullptr;
    return QSAbstractSingleton<QSClipboardImp>::Instance();
}

} // namespace

bool QSClipboard::HasData(const QSFourCharCode& type, int32_t board) {
    QSClipboardImp* clipboard = ClipboardFor(board);
    return clipboard != nullptr && clipboard->HasData(type, board);
}

std::unique_ptr<QSMemObject> QSClipboard::GetData(const QSFourCharCode& type, int32_t board) {
    QSClipboardImp* clipboard = ClipboardFor(board);
    return clipboard != nullptr ? clipboard->GetData(type, board) : nullptr;
}

void QSClipboard::SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) {
    if (QSClipboardImp* clipboard = ClipboardFor(board))
        clipboard->SetData(type, data, board);
}

void QSClipboard::PutText(const std::string& text, int32_t board) {
    if (QSClipboardImp* clipboard = ClipboardFor(board))
        clipboard->PutText(text, board);
}

void QSClipboard::Clear(int32_t board) {
    if (QSClipboardImp* clipboard = ClipboardFor(board))
        clipboard->Clear(board);
}

void QSClipboard::SetObject(const QSFourCharCode& type, const QSStreamObject& object,
                            int32_t board) {
    QSClipboardImp* clipboard = ClipboardFor(board);
    if (clipboard == nullptr)
        return;
    QSMemObject data(0, 256);
    {
        QSOStream stream(&data);
        stream.WriteObject(object);
    }
    data.SetPosition(0);
    clipboard->SetData(type, data, board);
}
