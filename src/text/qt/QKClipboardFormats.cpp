/*
 * Translates clipboard types into MIME names and holds the process-wide pointer to the current
 * drop's data, which QKDropScope sets and restores.
 */
#include "text/qt/QKClipboardFormats.h"

#include "core/ui/QSClipboardImp.h"

namespace {
// A plain static: only the main thread handles drops.
const QMimeData* gDropData = nullptr;
} // namespace

QString QKClipboardFormatOf(const QSFourCharCode& type) {
    if (type == kQSPlainTextClipboardType)
        return QStringLiteral("text/plain");
    if (type == kQSRichTextClipboardType)
        return QStringLiteral("text/rtf");
    if (type == kQSFileListClipboardType)
        return QStringLiteral("text/uri-list");
    return QString::fromStdString(type.ToString());
}

QKDropScope::QKDropScope(const QMimeData& data) : mPrevious(gDropData) {
    // Only the address is kept, so the data must outlive the scope.
    gDropData = &data;
}

QKDropScope::~QKDropScope() {
    gDropData = mPrevious;
}

const QMimeData* QKDropScope::Current() {
    return gDropData;
}
