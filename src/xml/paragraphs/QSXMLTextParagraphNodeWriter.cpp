#include "xml/paragraphs/QSXMLTextParagraphNodeWriter.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/paragraphdata/QSAbstractParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSStyleRun.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/nodes/QSXMLPictureNode.h"
#include "xml/nodes/QSXMLTabStopsNode.h"
#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"
#include "xmltree/QSAbstractParagraphRun.h"
#include "xmltree/QSXML.h"

#include <algorithm>

void QSXMLTextParagraphNodeWriter::Write() {
    WriteAttributes();
    WriteContent();
    WriteUserData();
    WriteTabStops();
}

void QSXMLTextParagraphNodeWriter::WriteAttributes() {
    if (mElementList != nullptr) {
        const QSStyleSheetID id = mText.GetRozavText().GetStyleSheetId(QSRangeSpec(mRange.start));
        if (!id.IsEmpty())
            if (const QSElement* element = mElementList->FindElementByStyleSheetID(id))
                GetXML().SetAttribute("Type", element->GetName());
    }
    QSXMLParagraphAttributes(GetXML()).Write(GetParagraphSpec());
}

void QSXMLTextParagraphNodeWriter::WriteContent() {
    std::unique_ptr<QSStyleWalker> walker =
        mText.GetRozavText().NewParStyleWalker(QSRangeSpec(mRange.start, mRange.end + 1), true);
    while (std::unique_ptr<QSStyleRun> run = walker->Next()) {
        const std::unique_ptr<QSXMLNodeWriter> writer =
            run->GetEmbedRef() != nullptr ? CreateEmbedWriter(*run) : CreateTextWriter(*run);
        writer->Write();
    }
}

void QSXMLTextParagraphNodeWriter::WriteUserData() {
    QSAbstractParagraphDataMgr* runs = mText.GetRozavText().GetInstalledParagraphDataMgr();
    const QSAbstractParagraphRun* run =
        runs != nullptr ? runs->FindRunAt(QSPositionSpec(mRange.start)) : nullptr;
    if (run != nullptr)
        QSXMLEmbeddedObjectRoom::WriteUserData(GetXML(), *run, mText.GetRozavText(), mRange);
}

void QSXMLTextParagraphNodeWriter::WriteTabStops() {
    const std::vector<QSTabstop> stops =
        mText.GetRozavText().GetTabStops(QSRangeSpec(mRange.start, mRange.end));
    if (!stops.empty())
        QSXMLTabStopsNodeWriter(GetXML(), stops).Write();
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLTextParagraphNodeWriter::CreateTextWriter(const QSStyleRun& run) {
    return std::make_unique<QSXMLRozavTextNodeWriter>(mText, ClipToParagraph(run), GetXML());
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLTextParagraphNodeWriter::CreateEmbedWriter(const QSStyleRun& run) {
    const auto* object = dynamic_cast<const QSRozavEmbeddedRef*>(run.GetEmbedRef());
    if (object != nullptr && object->GetKind() == QSEmbeddedRef::kEmbeddedData)
        return std::make_unique<QSXMLPictureWriter>(GetXML(), object->GetEmbedRecord());
    return CreateTextWriter(run);
}

QSParagraphDesc QSXMLTextParagraphNodeWriter::GetParagraphSpec() {
    return mText.GetRozavText().GetParagraphSpec(QSRangeSpec(mRange));
}

QSGenericRange<int> QSXMLTextParagraphNodeWriter::ClipToParagraph(const QSStyleRun& run) const {
    const QSGenericRange<int> runRange = run.GetRange();
    const int start = std::max(runRange.start, mRange.start);
    return QSGenericRange<int>(start, std::max(start, std::min(runRange.end, mRange.end)));
}
