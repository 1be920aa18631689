// The clipboard service that the platform layer implements over the system's
// general clipboard and drag board.
#pragma once

#include "core/base/QSFourCharCode.h"

#include <cstdint>
#include <memory>
#include <string>

class QSMemObject;

// Clipboard types the core defines; other parts add their own.
extern const QSFourCharCode kQSPlainTextClipboardType; // "public.utf8-plain-text"
extern const QSFourCharCode kQSRichTextClipboardType;  // "public.rtf"
extern const QSFourCharCode kQSItemBoxClipboardType;   // "com.quillstone.item.box"
extern const QSFourCharCode kQSFileListClipboardType;  // the desktop's list-of-files type

// Boards addressed by the int32 board argument; any other value addresses no board.
enum : int32_t { kQSGeneralClipboard = 0, kQSDragClipboard = 1 };

class QSClipboardImp {
public:
    virtual ~QSClipboardImp() = default;

    // True when data of the type is on the board and is not empty.
    virtual bool HasData(const QSFourCharCode& type, int32_t board) = 0;
    // Puts the text on the board as plain text.
    virtual void PutText(const std::string& text, int32_t board);
    // Declares the type on the board and stores the bytes of data (start to length).
    virtual void SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) = 0;
    // The data of the type, positioned at its start; empty when the board has none.
    [[nodiscard]] virtual std::unique_ptr<QSMemObject> GetData(const QSFourCharCode& type,
                                                               int32_t board) = 0;
    virtual void Clear(int32_t board) = 0;
    virtual int32_t GetTextByteLength(const std::string& text) = 0;
};
