/*
 * Reads the environment on each call, so without a valid value two calls can give different times.
 */
#include "platform/printing/QKPDFCreationDate.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>

std::optional<std::time_t> QKSourceDateEpoch() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty())
        return std::nullopt;
    char* end = nullptr;
    // A successful strtoll leaves errno alone, so an old error must be cleared first. The text 12x
    // fails on its rest, -5 on its sign.
    errno = 0;
    const long long seconds = std::strtoll(epoch.constData(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || seconds < 0)
        return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

std::time_t QKPDFCreationTime() {
    return QKSourceDateEpoch().value_or(std::time(nullptr));
}
