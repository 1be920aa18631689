/*
 * Writes one paragraph into the cursor's element: attributes, then text runs and embedded objects
 * in text order, then user data and tab stops. The content comes from a walk over the style runs,
 * each clipped to the paragraph. A text run is held back until what follows shows whether it
 * continues, so that words set apart only by a spelling mark come out in one "Text" element.
 */
#include "xml/paragraphs/QSXMLTextParagraphNodeWriter.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSAbstractParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSStyleRun.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"
#include "xml/paragraphs/QSXMLPictureNode.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"
#include "xml/paragraphs/QSXMLTabStopsNode.h"
#include "xmltree/QSAbstractParagraphRun.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <optional>

void QSXMLTextParagraphNodeWriter::Write() {
    WriteAttributes();
    WriteContent();
    WriteUserData();
    WriteTabStops();
}

void QSXMLTextParagraphNodeWriter::WriteAttributes() {
    // "Type" is left out without an element list, and also where the style sheet is empty or
    // belongs to no element of the list.
    if (mElementList != nullptr) {
        const QSStyleSheetID id = mText.GetRozavText().GetStyleSheetId(QSRangeSpec(mRange.start));
        if (!id.IsEmpty())
            if (const QSElement* element = mElementList->FindElementByStyleSheetID(id))
                GetXML().SetAttribute("Type", element->GetName());
    }
    QSXMLParagraphAttributes(GetXML()).Write(GetParagraphSpec());
}

void QSXMLTextParagraphNodeWriter::WriteContent() {
    // The walk goes one unit past the paragraph's text, to take in its break. An empty paragraph
    // at 5 is thus walked from 5 to 6, and a run found there is clipped to 5 to 5, which still
    // carries a format.
    std::unique_ptr<QSStyleWalker> walker =
        mText.GetRozavText().NewParStyleWalker(QSRangeSpec(mRange.start, mRange.end + 1), true);
    // The text run not written yet, which the next may continue: its part of the paragraph, its
    // whole extent, whose format is compared, and whether the spelling checker marked it.
    std::optional<QSGenericRange<int>> pending;
    QSGenericRange<int> pendingRun;
    bool pendingMarked = false;
    const auto flush = [this, &pending] {
        if (pending)
            CreateTextWriter(*pending)->Write();
        pending.reset();
    };
    while (std::unique_ptr<QSStyleRun> run = walker->Next()) {
        if (run->GetEmbedRef() != nullptr) {
            // The text before the object has to be written before it. This also empties the
            // pending run, so text on the two sides of an object is not joined.
            flush();
            CreateEmbedWriter(*run)->Write();
            continue;
        }
        const QSGenericRange<int> range = ClipToParagraph(*run);
        const QSGenericRange<int> whole = run->GetRange();
        const auto* engineRun = dynamic_cast<const QSRozavStyleRun*>(run.get());
        const bool marked = engineRun != nullptr &&
                            engineRun->GetAdornmentStyle() == QSStyleEntries::kMisspelledAdornment;
        // Only a mark on either side can make two runs of one stored format.
        if (pending && (marked || pendingMarked) && pending->end == range.start &&
            !(QSXMLRozavTextNodeWriter::GetStoredFormat(mText, pendingRun) !=
              QSXMLRozavTextNodeWriter::GetStoredFormat(mText, whole))) {
            // With runs 0 to 4, 4 to 9 (marked) and 9 to 12 of otherwise equal format, pending
            // grows to 0 to 9 and then to 0 to 12, and one element is written.
            pending->end = range.end;
            // The next comparison reads the format over all the runs joined so far. Their marks
            // differ, which GetStoredFormat treats as no mark, so the joined stretch still
            // compares equal to a plain run.
            pendingRun.end = whole.end;
            // Holds the mark of the latest run only, since that is the one the next run touches.
            pendingMarked = marked;
            continue;
        }
        flush();
        pending = range;
        pendingRun = whole;
        pendingMarked = marked;
    }
    // The last text run has no successor to push it out.
    flush();
}

void QSXMLTextParagraphNodeWriter::WriteUserData() {
    QSAbstractParagraphDataMgr* runs =
        mText.GetRozavText().Observers().GetInstalledParagraphDataMgr();
    const QSAbstractParagraphRun* run =
        runs != nullptr ? runs->FindRunAt(QSPositionSpec(mRange.start)) : nullptr;
    if (run != nullptr)
        QSXMLEmbeddedObjectRoom::WriteUserData(GetXML(), *run, mText.GetRozavText(), mRange);
}

void QSXMLTextParagraphNodeWriter::WriteTabStops() {
    const std::vector<QSTabstop> stops =
        mText.GetRozavText().Formats().GetTabStops(QSRangeSpec(mRange.start, mRange.end));
    // Without stops no element is written, and the paragraph reader takes its absence to mean that
    // inherited stops must go.
    if (!stops.empty())
        QSXMLTabStopsNodeWriter(GetXML(), stops).Write();
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLTextParagraphNodeWriter::CreateTextWriter(const QSGenericRange<int>& range) {
    return std::make_unique<QSXMLRozavTextNodeWriter>(mText, range, GetXML());
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLTextParagraphNodeWriter::CreateEmbedWriter(const QSStyleRun& run) {
    const auto* object = dynamic_cast<const QSRozavEmbeddedRef*>(run.GetEmbedRef());
    // Any other embedded object is written as a text run over its clipped range.
    if (object != nullptr && object->GetKind() == QSEmbeddedRef::kEmbeddedData)
        return std::make_unique<QSXMLPictureWriter>(GetXML(), object->GetEmbedRecord());
    return CreateTextWriter(ClipToParagraph(run));
}

QSParagraphDesc QSXMLTextParagraphNodeWriter::GetParagraphSpec() {
    return mText.GetRozavText().GetParagraphSpec(QSRangeSpec(mRange));
}

QSGenericRange<int> QSXMLTextParagraphNodeWriter::ClipToParagraph(const QSStyleRun& run) const {
    const QSGenericRange<int> runRange = run.GetRange();
    const int start = std::max(runRange.start, mRange.start);
    // In a paragraph from 10 to 20, a run from 15 to 21 becomes 15 to 20, and one over the break,
    // 20 to 21, becomes the empty 20 to 20. The outer maximum keeps the end from falling before
    // the start when a run ends ahead of the paragraph.
    return QSGenericRange<int>(start, std::max(start, std::min(runRange.end, mRange.end)));
}
