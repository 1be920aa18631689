// The range and position specifications that code everywhere passes by reference: the
// selection and its ends, the caret and anchor, the document and its ends, the
// paragraph around the selection, the sentence and the visible text.
#pragma once

#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace qs::textinterface::range {

extern const QSSelectionRangeSpec SELECTION;
extern const QSPositionSpec START_OF_SELECTION;
extern const QSPositionSpec END_OF_SELECTION;
// The end of the selection away from its anchor.
extern const QSPositionSpec CARET;
// The end of the selection at its anchor.
extern const QSPositionSpec ANCHOR;
extern const QSDocumentRangeSpec DOCUMENT;
extern const QSRangeSpecStartOrEnd START_OF_DOCUMENT;
extern const QSRangeSpecStartOrEnd END_OF_DOCUMENT;
// The paragraph around the selection, with its terminating return.
extern const QSParagraphRangeSpec PARAGRAPH;
extern const QSRangeSpecStartOrEnd START_OF_PARAGRAPH;
extern const QSRangeSpecStartOrEnd END_OF_PARAGRAPH;
// The text of the paragraph around the selection, without its return.
extern const QSParagraphRangeSpec PARAGRAPH_TEXT;
extern const QSRangeSpecStartOrEnd START_OF_PARAGRAPH_TEXT;
extern const QSRangeSpecStartOrEnd END_OF_PARAGRAPH_TEXT;
extern const QSSentenceRangeSpec SENTENCE;
extern const QSVisibleRangeSpec VISIBLE;

} // namespace qs::textinterface::range
