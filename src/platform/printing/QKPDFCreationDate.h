// The creation date of the PDF files the program writes: from SOURCE_DATE_EPOCH when it is set,
// which makes the files reproducible, else now.
#pragma once

#include <ctime>
#include <optional>

// SOURCE_DATE_EPOCH as seconds since 1970 when it holds a valid count; nothing otherwise.
std::optional<std::time_t> QKSourceDateEpoch();

// SOURCE_DATE_EPOCH when it holds a valid count, else the clock.
std::time_t QKPDFCreationTime();

