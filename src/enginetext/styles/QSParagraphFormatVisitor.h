// Visits the paragraphs of an engine record with their paragraph formats.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/styles/QSVisitDirection.h"

#include <functional>

struct par_info;

// Called with a paragraph, its format and the range asked for; the paragraph's flag marks the
// last paragraph of the text.
using QSParagraphFormatVisitor =
    std::function<QSVisitorStatus(const QSGenericRange<int>& paragraph, const par_info& format,
                                  const QSGenericRange<int>& range)>;
// Every paragraph that meets the range, once, in text order, until the visitor stops. Only the
// forward direction is built: backward raises std::domain_error.
void VisitParagraphFormats(QSDirection direction, const QSGenericRange<int>& range,
                           mem_reference record, const QSParagraphFormatVisitor& visitor);
