#include "core/ui/QSClipboardImp.h"

#include "core/bytestreams/QSMemObject.h"

#include <algorithm>

const QSFourCharCode kQSPlainTextClipboardType(std::string("public.utf8-plain-text"));
const QSFourCharCode kQSRichTextClipboardType(std::string("public.rtf"));
const QSFourCharCode kQSItemBoxClipboardType(std::string("com.quillstone.item.box"));
// The freedesktop.org type under which desktops exchange lists of files.
const QSFourCharCode kQSFileListClipboardType(std::string("text/uri-list"));

void QSClipboardImp::PutText(const std::string& text, int32_t board) {
    QSMemObject data(0, 256);
    // Never more bytes than the text holds, whatever the platform answers.
    const int32_t length =
        std::clamp<int32_t>(GetTextByteLength(text), 0, static_cast<int32_t>(text.size()));
    data.Write(text.data(), length);
    data.SetPosition(0);
    SetData(kQSPlainTextClipboardType, data, board);
}
