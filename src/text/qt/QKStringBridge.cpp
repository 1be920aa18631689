/*
 * Converts by explicit length in both directions, so a null character inside the text survives.
 */
#include "text/qt/QKStringBridge.h"

QString QKToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string QKToStdString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
