// The creation date of the PDF files the program writes. Qt writes the clock's time and offers
// no way to set it, so the written date is replaced in place by one of the same length and form,
// in UTC: from SOURCE_DATE_EPOCH when it is set, which makes the files reproducible, else now.
#pragma once

#include <QByteArray>

#include <ctime>
#include <optional>

// SOURCE_DATE_EPOCH as seconds since 1970 when it holds a valid count; nothing otherwise.
std::optional<std::time_t> QKSourceDateEpoch();

// SOURCE_DATE_EPOCH when it holds a valid count, else the clock.
std::time_t QKPDFCreationTime();

// Replaces the date of the document's information dictionary; a PDF without one is left as it
// is. The length of the document does not change, so its cross-reference offsets stay right.
void QKStampPDFCreationDate(QByteArray& pdf, std::time_t time);
