/*
 * Walks the style runs of a range and hands each to a visitor with a running position, going down
 * into the columns of a script's dual dialogues. DiveRange starts the position at the range's
 * start; PerformDive and DiveDualDialogue call each other and share that one counter through a
 * pointer. A status other than kDiverContinue ends the whole dive and is passed up unchanged.
 */
#include "text/textinterface/QSStyleDiver.h"

#include "core/base/QSException.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/QSStyledText.h"

namespace {

bool NothingToWalk(const QSGenericRange<int>& range) {
    return !range.IsValid() || range.IsEmpty();
}

// A run without an object counts as kNone, which sends it to the visitor like ordinary text.
int EmbeddedKind(const QSStyleRun& run) {
    const QSEmbeddedRef* embed = run.GetEmbedRef();
    return embed ? embed->GetKind() : QSEmbeddedRef::kNone;
}

} // namespace

QSDiverStatus QSStyleDiver::DiveRange(QSStyledText* text, const QSRangeSpec& range,
                                      QSStyleDiverVisitor visitor) {
    if (text == nullptr)
        return kDiverNothingToWalk;
    const QSGenericRange<int> r = text->ResolveRange(range);
    if (NothingToWalk(r))
        return kDiverNothingToWalk;
    int position = r.start;
    return PerformDive(text, QSRangeSpec(r), std::move(visitor), &position);
}

QSDiverStatus QSStyleDiver::PerformDive(QSStyledText* text, const QSRangeSpec& range,
                                        QSStyleDiverVisitor visitor, int* position) {
    QS_ASSERT(position != nullptr);
    if (text == nullptr)
        return kDiverNothingToWalk;
    const QSGenericRange<int> r = text->ResolveRange(range);
    if (NothingToWalk(r))
        return kDiverNothingToWalk;

    const bool script = text->IsScriptText();
    const std::unique_ptr<QSStyleWalker> walker = text->NewParStyleWalker(QSRangeSpec(r), true);
    QSDiverStatus status = kDiverContinue;
    while (std::unique_ptr<QSStyleRun> run = walker->Next()) {
        if (run->GetRange().IsEmpty())
            continue;
        const int kind = EmbeddedKind(*run);
        if (!script || kind == QSEmbeddedRef::kNone) {
            // The position moves on only after the visitor continues, so a stopped dive leaves it
            // at the start of the run that stopped it.
            status = visitor(run.get(), text, *position);
            if (status != kDiverContinue)
                break;
            *position += run->GetLength();
        } else if (kind == QSEmbeddedRef::kDualDialogue) {
            // The object's own length is not added, only what its columns hold, so later positions
            // differ from text offsets. Take a run of 10 units from 0, then a dual dialogue with
            // columns of 6 and 4 units, the first ending in a non-empty paragraph: the columns
            // start at 10 and 17, and the run after them gets 21, though its own range starts at
            // 12.
            status = DiveDualDialogue(text, *run, visitor, position);
            if (status != kDiverContinue)
                break;
        }
        // Any other embedded object of a script adds nothing to the text read.
    }
    return status;
}

// Both columns in order, with one position between them when the first ends in a
// non-empty paragraph. An empty column has nothing to walk and does not end the dive.
QSDiverStatus QSStyleDiver::DiveDualDialogue(QSStyledText* text, const QSStyleRun& run,
                                             const QSStyleDiverVisitor& visitor, int* position) {
    const std::vector<QSStyledText*> columns = text->GetDualDialogueColumns(*run.GetEmbedRef());
    for (size_t i = 0; i < columns.size(); ++i) {
        QSStyledText* column = columns[i];
        if (column == nullptr ||
            NothingToWalk(column->ResolveRange(qs::textinterface::range::DOCUMENT)))
            continue;
        // The visitor is copied for each column, so results it gathers must be held by reference
        // to outlast the call. It receives the column as its text, and the run's range counts
        // within that column.
        const QSDiverStatus status =
            PerformDive(column, qs::textinterface::range::DOCUMENT, visitor, position);
        if (status != kDiverContinue)
            return status;
        if (i == 0) {
            const QSParagraphRangeSpec lastParagraph(QSParagraphRangeSpec::kParagraphText,
                                                     qs::textinterface::range::END_OF_DOCUMENT);
            if (!column->ResolveRange(lastParagraph).IsEmpty())
                *position += 1;
        }
    }
    return kDiverContinue;
}
