/*
 * Defines the shared specifications as namespace-scope constants that hold no offsets, so one
 * constant serves any text and gives a new answer after an edit. Where one is built on another,
 * QSRangeSpecStartOrEnd and QSParagraphRangeSpec keep their own clone of it.
 */
#include "text/ranges/QSRangeConstants.h"

// Built in this order: each one clones those defined above it.
namespace qs::textinterface::range {

const QSSelectionRangeSpec SELECTION;
const QSPositionSpec START_OF_SELECTION(QSRangeSpecStartOrEnd(0, SELECTION));
const QSPositionSpec END_OF_SELECTION(QSRangeSpecStartOrEnd(1, SELECTION));
// QSAnchoredRangeSpec already resolves to a caret, so its start and end coincide and choice 0
// would give the same offset as choice 1.
const QSPositionSpec CARET(QSRangeSpecStartOrEnd(0, QSAnchoredRangeSpec(1)));
const QSPositionSpec ANCHOR(QSRangeSpecStartOrEnd(0, QSAnchoredRangeSpec(0)));
const QSDocumentRangeSpec DOCUMENT;
const QSRangeSpecStartOrEnd START_OF_DOCUMENT(0, DOCUMENT);
const QSRangeSpecStartOrEnd END_OF_DOCUMENT(1, DOCUMENT);
const QSParagraphRangeSpec PARAGRAPH(QSParagraphRangeSpec::kWholeParagraph, SELECTION);
const QSRangeSpecStartOrEnd START_OF_PARAGRAPH(0, PARAGRAPH);
const QSRangeSpecStartOrEnd END_OF_PARAGRAPH(1, PARAGRAPH);
const QSParagraphRangeSpec PARAGRAPH_TEXT(QSParagraphRangeSpec::kParagraphText, SELECTION);
const QSRangeSpecStartOrEnd START_OF_PARAGRAPH_TEXT(0, PARAGRAPH_TEXT);
const QSRangeSpecStartOrEnd END_OF_PARAGRAPH_TEXT(1, PARAGRAPH_TEXT);
const QSSentenceRangeSpec SENTENCE(SELECTION);
const QSVisibleRangeSpec VISIBLE;

} // namespace qs::textinterface::range
