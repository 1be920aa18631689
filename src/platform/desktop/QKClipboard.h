// The clipboards on Qt: board 0 is the desktop's clipboard, board 1 the program's own drag board,
// whose data a drag hands on, and which reads the drop's data while a drop is handled. Core types
// map to MIME formats by QKClipboardFormatOf.
#pragma once

#include "core/ui/QSClipboardImp.h"

#include <memory>

class QMimeData;

class QKClipboard : public QSClipboardImp {
public:
    QKClipboard();
    ~QKClipboard() override;

    bool HasData(const QSFourCharCode& type, int32_t board) override;
    // Adds the type to what the board holds.
    void SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) override;
    // For the file-list type, the paths of the image files on the board (at most 49), each a
    // length-prefixed string.
    std::unique_ptr<QSMemObject> GetData(const QSFourCharCode& type, int32_t board) override;
    void Clear(int32_t board) override;
    int32_t GetTextByteLength(const std::string& text) override;

private:
    // The board's data, or null for a value that names no board.
    const QMimeData* ReadBoard(int32_t board) const;

    std::unique_ptr<QMimeData> mDragData;
};
