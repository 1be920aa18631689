// The static front through which the core reads and writes the clipboards.
#pragma once

#include "core/ui/QSClipboardImp.h"

class QSStreamObject;

// Each call takes the installed QSClipboardImp from its singleton holder. Without an
// installed clipboard, or for a board value that addresses no board, reads give nothing
// and writes do nothing: no failure of the clipboard reaches its callers.
class QSClipboard {
public:
    static bool HasData(const QSFourCharCode& type, int32_t board);
    [[nodiscard]] static std::unique_ptr<QSMemObject> GetData(const QSFourCharCode& type,
                                                              int32_t board);
    static void SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board);
    static void PutText(const std::string& text, int32_t board);
    static void Clear(int32_t board);
    // Serialises the object (framed by its length) and stores it under the type.
    static void SetObject(const QSFourCharCode& type, const QSStreamObject& object, int32_t board);
};
