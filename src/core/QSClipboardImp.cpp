/*
 * Defines the clipboard type names and puts plain text on a board through a memory object.
 */
#include "core/QSClipboardImp.h"

#include "core/QSMemObject.h"

const QSFourCharCode kQSPlainTextClipboardType(std::string("public.utf8-plain-text"));
const QSFourCharCode kQSRichTextClipboardType(std::string("public.rtf"));
const QSFourCharCode kQSItemBoxClipboardType(std::string("com.quillstone.item.box"));
// The freedesktop.org type under which desktops exchange lists of files.
const QSFourCharCode kQSFileListClipboardType(std::string("text/uri-list"));

void QSClipboardImp::PutText(const std::string& text, int32_t board) {
    QSMemObject data(0, 256);
    data.Write(text.data(), GetTextByteLength(text));
    // Writing left the position behind the text; it returns to the first byte before SetData gets
    // the object.
    data.SetPosition(0);
    SetData(kQSPlainTextClipboardType, data, board);
}
