#include "xml/script/QSXMLSPParagraphNodeWriter.h"

#include "core/documents/QSWriterManager.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/QSStyleRun.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/paragraphs/QSXMLChangeTracking.h"
#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"
#include "xml/paragraphs/QSXMLSPTextNodeWriter.h"
#include "xml/script/QSXMLDualDialogueNode.h"
#include "xml/script/QSXMLLinksNode.h"
#include "xml/script/QSXMLOmittedSceneNode.h"
#include "xml/script/QSXMLSPRunText.h"
#include "xml/script/QSXMLScenePropertiesNode.h"
#include "xmltree/QSXML.h"

namespace {

// Whether the paragraph's format differs from its element's in a field it holds. The text
// measures right indents from the width of its page area, which the element's format does not
// know, so the right indent alone does not make a paragraph differ; it is written with the rest.
bool DiffersFrom(const QSParagraphDesc& format, const QSParagraphDesc& element) {
    return (format.IsAlignmentValid() && !format.HasSameAlignment(element)) ||
           (format.IsSpacingValid() && !format.HasSameSpacing(element)) ||
           (format.IsSpaceBeforeValid() && !format.HasSameSpaceBefore(element)) ||
           (format.IsLeadingValid() && !format.HasSameLeading(element)) ||
           (format.IsLeftIndentValid() && !format.HasSameLeftIndent(element)) ||
           (format.IsFirstIndentValid() && !format.HasSameFirstIndent(element)) ||
           (format.IsPageBreakValid() && !format.HasSameNewPage(element));
}

// A script stores the space before a paragraph in lines of the paragraph's first line, as the
// text gives it; the points come from the paragraph's format, which the writer has read already.
int SpaceBeforeInLines(int points, int lineHeight) {
    return lineHeight > 0 ? points / lineHeight : 0;
}

} // namespace

QSXMLSPParagraphNodeWriter::QSXMLSPParagraphNodeWriter(QSXMLSPRunText& text,
                                                       const QSGenericRange<int>& range, QSXML& xml)
    : QSXMLTextParagraphNodeWriter(text.GetRozavRunText(), range, xml, nullptr), mSPText(text) {}

void QSXMLSPParagraphNodeWriter::WriteAttributes() {
    QSSPText& text = mSPText.GetSPText();
    const int start = GetRange().start;
    QSElement element = text.Elements().GetElementInRange(QSRangeSpec(start, start));
    // A paragraph in no element's style (the empty paragraph of a new script, or one read from
    // a rich-text file) is read back as the default element, so it is written as that: an empty
    // "Type" would read back as another paragraph than the one saved.
    if (element.GetName().empty() && text.GetElementList() != nullptr &&
        text.GetElementList()->GetAction() != nullptr)
        element = *text.GetElementList()->GetAction();
    QSParagraphDesc format = GetParagraphSpec();
    if (format.IsSpaceBeforeValid() && format.GetSpaceBefore() != 0)
        format.SetSpaceBefore(
            SpaceBeforeInLines(format.GetSpaceBefore(), text.Formats().GetLineHeightAt(start)));
    QSXML& xml = GetXML();
    if (DiffersFrom(format, QSParagraphDesc(element.GetParagraphSpec())))
        QSXMLParagraphAttributes(xml).Write(format);
    WriteParagraphBreakMarkup();
    if (const QSSPParagraphRun* run = GetParagraphRun()) {
        const auto write = [&xml](const char* name, const std::string& value) {
            if (!value.empty())
                xml.SetAttribute(name, value);
        };
        write("Number", run->GetNumber());
        write("Bookmark", run->GetBookmark());
        write("Label", run->GetLabel());
    }
    if (element.GetType() == QSElement::kSceneHeading)
        QSXMLScenePropertiesNodeWriter(xml, text).Write(QSScene(start, &text));
    xml.SetAttribute("Type", element.GetName());
}

void QSXMLSPParagraphNodeWriter::WriteContent() {
    QSSPParagraphRun* run = GetParagraphRun();
    if (run != nullptr && QSXMLLinksNodeWriter::HasLinksToWrite(*run))
        QSXMLLinksNodeWriter(GetXML(), *run).Write();
    QSXMLTextParagraphNodeWriter::WriteContent();
}

void QSXMLSPParagraphNodeWriter::WriteUserData() {
    const QSSPParagraphRun* run = GetParagraphRun();
    if (run == nullptr)
        return;
    QSXMLEmbeddedObjectRoom::WriteUserData(GetXML(), *run, mSPText.GetSPText(), GetRange());
    const std::vector<int32_t> alts = run->GetAlts();
    if (alts.empty())
        return;
    QSXMLNewNode node(GetXML(), "Alts");
    node.SetIntAttribute("Current", run->GetCurrentAlt());
    for (const int32_t id : alts)
        QSXMLNewNode(GetXML(), "AltId").AddText(QSStringUtils::FromInt(id));
}

void QSXMLSPParagraphNodeWriter::WriteParagraphBreakMarkup() {
    const int start = GetRange().start;
    QSXMLChangeTracking* tracking = mSPText.GetChangeTracking();
    // Marks are written for the writers of the list only: without any writer there is none to
    // write, and the break's format need not be read.
    if (start <= 0 || tracking == nullptr || tracking->mWriters.GetWriterCount() == 0)
        return;
    // Written whether or not changes are being tracked now, as the marks of runs are: a save
    // must not drop the marks a file brought.
    const QSFontDesc breakFormat = mSPText.GetFontSpec(QSGenericRange<int>(start - 1, start));
    QSFontDesc marks;
    if (breakFormat.HasTrackedAdditionNumber())
        marks.SetTrackedAdditionNumber(breakFormat.GetTrackedAdditionNumber());
    if (breakFormat.HasTrackedAdditionTimestamp())
        marks.SetTrackedAdditionTimestamp(breakFormat.GetTrackedAdditionTimestamp());
    if (breakFormat.HasTrackedDeletionNumber())
        marks.SetTrackedDeletionNumber(breakFormat.GetTrackedDeletionNumber());
    if (breakFormat.HasTrackedDeletionTimestamp())
        marks.SetTrackedDeletionTimestamp(breakFormat.GetTrackedDeletionTimestamp());
    QSXMLFontAttributes(GetXML()).WriteTrackedChanges(marks, tracking);
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLSPParagraphNodeWriter::CreateTextWriter(const QSGenericRange<int>& range) {
    return std::make_unique<QSXMLSPTextNodeWriter>(mSPText, range, GetXML());
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLSPParagraphNodeWriter::CreateEmbedWriter(const QSStyleRun& run) {
    const auto* object = dynamic_cast<const QSRozavEmbeddedRef*>(run.GetEmbedRef());
    if (object != nullptr && object->GetKind() == QSEmbeddedRef::kOmittedScene)
        return std::make_unique<QSXMLOmittedSceneWriter>(
            GetXML(), object->GetEmbedRecord(), mSPText.GetSPText(), mSPText.GetChangeTracking());
    if (object != nullptr && object->GetKind() == QSEmbeddedRef::kDualDialogue)
        return std::make_unique<QSXMLDualDialogueWriter>(
            GetXML(), object->GetEmbedRecord(), mSPText.GetSPText(), mSPText.GetChangeTracking());
    return QSXMLTextParagraphNodeWriter::CreateEmbedWriter(run);
}

QSSPParagraphRun* QSXMLSPParagraphNodeWriter::GetParagraphRun() {
    return mSPText.GetSPText().GetTextData().GetParagraphDataMgr().FindRunAt(
        QSPositionSpec(GetRange().start));
}
