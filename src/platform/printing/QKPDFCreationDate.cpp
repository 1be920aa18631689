#include "platform/printing/QKPDFCreationDate.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr char kDateKey[] = "/CreationDate (D:";
// yyyyMMddHHmmss
constexpr int kDigits = 14;
} // namespace

std::optional<std::time_t> QKSourceDateEpoch() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch.constData(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || seconds < 0)
        return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

std::time_t QKPDFCreationTime() {
    return QKSourceDateEpoch().value_or(std::time(nullptr));
}

void QKStampPDFCreationDate(QByteArray& pdf, std::time_t time) {
    const qsizetype keyAt = pdf.indexOf(kDateKey);
    if (keyAt < 0)
        return;
    const qsizetype dateAt = keyAt + qsizetype(sizeof kDateKey) - 1;
    const qsizetype closeAt = pdf.indexOf(')', dateAt);
    if (closeAt < dateAt + kDigits)
        return;

    std::tm utc{};
    if (gmtime_r(&time, &utc) == nullptr)
        return;
    char date[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    if (std::strlen(date) != kDigits)
        return;
    // The zone keeps its form: "Z", or an offset "+HH'mm'" that becomes "+00'00'".
    QByteArray replacement(date);
    const qsizetype zoneLength = closeAt - dateAt - kDigits;
    if (zoneLength == 1)
        replacement += 'Z';
    else if (zoneLength == 7)
        replacement += "+00'00'";
    else if (zoneLength != 0)
        return;
    pdf.replace(dateAt, replacement.size(), replacement);
}
