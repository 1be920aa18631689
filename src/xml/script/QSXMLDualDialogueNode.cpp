#include "xml/script/QSXMLDualDialogueNode.h"

#include "core/base/QSScopedAction.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/embedded/QSEmbeddedNestingScope.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "xml/paragraphs/QSXMLDeletedTextNode.h"
#include "xml/script/QSSPXMLText.h"
#include "xml/script/QSXMLSPParagraphNodeReader.h"
#include "xml/script/QSXMLScratchScript.h"

#include <memory>
#include <optional>

namespace range = qs::textinterface::range;

namespace {

constexpr const char* kDualDialogue = "DualDialogue";
// The source kind of a dual dialogue's column: pasted into its own script, each of its
// paragraphs keeps its element.
constexpr int32_t kColumnSource = 4;
constexpr int kObjectUnits = 2;

constexpr const char* kKeptAsParagraphs =
    "Quillstone: a \"DualDialogue\" element does not hold two speeches; its paragraphs are read "
    "as ordinary paragraphs.";

// Whether the scrap holds one dual dialogue and nothing else: the object's two units, with or
// without the return of its paragraph.
bool IsOneDualDialogue(QSRozavScrapText& scrap) {
    QSRozavText* text = scrap.GetText();
    if (text == nullptr)
        return false;
    const int length = text->GetTextLength();
    if (length != kObjectUnits &&
        !(length == kObjectUnits + 1 && text->GetCharacterAt(kObjectUnits) == '\r'))
        return false;
    int at = 0;
    return text->Embedded()
                   .FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue)
                   .GetKind() == QSEmbeddedRef::kDualDialogue &&
           at == 0;
}

} // namespace

QSXMLDualDialogueWriter::QSXMLDualDialogueWriter(QSXML& xml, mem_reference embed, QSSPText& text,
                                                 QSXMLChangeTracking* tracking)
    : QSXMLSPEmbeddedRefNodeWriter(xml, kDualDialogue, text,
                                   std::make_shared<QSEmbeddedDualDialogue>(&text, embed),
                                   tracking) {}

void QSXMLDualDialogueWriter::Write() {
    const QSEmbeddedNestingScope level;
    const QSXMLScratchScript scratch(GetDocumentText());
    QSSPText& paragraphs = scratch.GetText();
    // The places of both columns, the right column's counted from the end of the left's.
    QSDeletionMgr places;
    static_cast<const QSEmbeddedDualDialogue&>(*GetObject())
        .VisitPartitions([&](QSSPScrapText& column, QSRozavText&, int) {
            // Pasted as into its own script, so that each paragraph keeps its element.
            const QSUUID source = column.GetUUID();
            const QSScopedAction restore([&] { column.SetUUID(source); });
            column.SetUUID(paragraphs.GetUUID());
            const int start = paragraphs.GetTextLength();
            paragraphs.ScrapPaste(column, QSRangeSpec(start, start), true, true);
            for (const QSDeletionRun& place : column.GetDeletionMgr().GetRuns())
                places.AddDeletion(place.GetRevisionID(), start + place.GetLocation());
            return false;
        });
    QSXMLDeletedTextNode(GetXML(), places).Write();
    QSSPXMLText(GetXML(), paragraphs, GetTracking()).SaveParagraphs();
}

QSXMLDualDialogueReader::QSXMLDualDialogueReader(QSSPXMLText& paragraphs, QSXML& xml,
                                                 QSSPText& text, QSXMLChangeTracking* tracking)
    : QSXMLSPEmbeddedRefNodeReader(paragraphs, xml, text, tracking) {}

void QSXMLDualDialogueReader::ReadParagraph(QSSPXMLText& scratchParagraphs) {
    const std::unique_ptr<QSXMLNodeReader> reader = scratchParagraphs.CreateReader();
    // The scratch text's element list is a copy of the document's, so its Dialogue is the
    // document's Dialogue.
    const QSElementList* elements = scratchParagraphs.GetSPText().GetElementList();
    if (auto* paragraph = dynamic_cast<QSXMLSPParagraphNodeReader*>(reader.get());
        paragraph != nullptr && elements != nullptr && elements->GetDialogue() != nullptr)
        paragraph->SetDefaultElement(elements->GetDialogue());
    reader->ReadNode();
}

void QSXMLDualDialogueReader::ReadExtras(QSSPText& scratch) {
    if (QSDeletionMgr* places = scratch.GetTextData().GetDeletionMgr())
        QSXMLDeletedTextNode(GetXML(), *places).Read();
}

void QSXMLDualDialogueReader::BuildObject(QSSPText& scratch) {
    // Views and the script must not react to the scratch text's passing states or the paste.
    std::optional<QSNotificationFilterScope> quiet(std::in_place, true);
    int made = -1;
    {
        // The scratch text is never shown: the object goes into it without laying it out.
        const StSuspendTextDrawing undrawn(scratch, false);
        made = scratch.DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, true);
    }
    const std::unique_ptr<QSRozavScrapText> scrap =
        scratch.GetScrapper().MakeScrap(range::DOCUMENT, true);
    const bool one = made == 0 && IsOneDualDialogue(*scrap);
    QSSPText& document = GetDocumentText();
    scrap->SetSourceKind(kColumnSource);
    scrap->SetUUID(document.GetUUID());
    if (one) {
        const int end = document.GetTextLength();
        document.ScrapPaste(*scrap, QSRangeSpec(end, end), false, true);
        return;
    }
    KeepAsParagraphs(*scrap);
    quiet.reset();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged,
                                                      document.AsSubject());
    GetParagraphs().WarnOnce(kKeptAsParagraphs);
}

void QSXMLDualDialogueReader::KeepAsParagraphs(QSRozavScrapText& scrap) {
    QSSPText& document = GetDocumentText();
    // The paragraph that held the element takes its own element now, so that the paragraphs
    // pasted into it and after it keep theirs; what it holds stays a paragraph of its own.
    GetParagraphs().FinishParagraphs();
    int end = document.GetTextLength();
    if (end > 0 && document.GetCharacterAt(end - 1) != '\r') {
        document.InsertText("\r", QSRangeSpec(end, end), true, false);
        ++end;
    }
    document.ScrapPaste(scrap, QSRangeSpec(end, end), false, true);
}
