// Defines the style sheets of a text from a list of formats, as the script defines the styles
// of its elements, and visits the paragraphs of a record with their paragraph formats.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"

#include <functional>
#include <vector>

struct par_info;

// One style sheet to define: its character and paragraph formats. The paragraph spec receives
// the ids of the definition.
struct QSStyleSheetDefinition {
    QSFontSpec mFont = QSFontSpec::MakeApplicationFont();
    QSParagraphSpec mParagraph;
};

// Resets the whole text to the engine's default styles, then defines each style sheet in list
// order.
void DefineStyleSheets(QSRozavText& text, std::vector<QSStyleSheetDefinition>& definitions);

// Called with a paragraph, its format and the range asked for; the paragraph's flag marks the
// last paragraph of the text.
using QSParagraphFormatVisitor =
    std::function<QSVisitorStatus(const QSGenericRange<int>& paragraph, const par_info& format,
                                  const QSGenericRange<int>& range)>;
// Every paragraph that meets the range, once, in text order, until the visitor stops. Only the
// forward direction is built: backward raises std::domain_error.
void VisitParagraphFormats(QSDirection direction, const QSGenericRange<int>& range,
                           mem_reference record, const QSParagraphFormatVisitor& visitor);
