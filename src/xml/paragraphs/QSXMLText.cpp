#include "xml/paragraphs/QSXMLText.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/procs/StGatherTextChanges.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSRozavTextScrapper.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSXMLDynamicContentNodeWriter.h"
#include "xml/paragraphs/QSXMLDynamicLabelNodeReader.h"
#include "xml/paragraphs/QSXMLPictureNode.h"
#include "xml/paragraphs/QSXMLTabStopsNode.h"
#include "xml/paragraphs/QSXMLTextNodeReader.h"
#include "xml/paragraphs/QSXMLTextParagraphNodeReader.h"
#include "xml/paragraphs/QSXMLTextParagraphNodeWriter.h"
#include "xmltree/QSXML.h"

namespace {

// The objects a file holds are pasted into the text as it is read, and none of them scrolls: the
// selection read after the text places the view, and a scroll to a pasted object would lay the
// text out up to it before the text is shown.
class StDeferPasteScrolls {
public:
    explicit StDeferPasteScrolls(QSRozavTextScrapper& scrapper)
        : mScrapper(scrapper), mOwned(!scrapper.ArePasteScrollsDeferred()) {
        mScrapper.DeferPasteScrolls();
    }
    ~StDeferPasteScrolls() {
        if (mOwned)
            mScrapper.EndDeferredPasteScrolls(false);
    }
    StDeferPasteScrolls(const StDeferPasteScrolls&) = delete;
    StDeferPasteScrolls& operator=(const StDeferPasteScrolls&) = delete;

private:
    QSRozavTextScrapper& mScrapper;
    bool mOwned;
};

} // namespace

QSXMLText::QSXMLText(QSXML& xml, QSRozavText& text, const QSElementList* elementList)
    : mXML(xml), mRunText(text), mElementList(elementList) {}

void QSXMLText::Read(const std::string& elementName) {
    const StSuspendTextDrawing suspension(mRunText.GetRozavText(), false);
    StDeferPasteScrolls scrolls(mRunText.GetRozavText().GetScrapper());
    const StGatherTextChanges changes(mRunText.GetRozavText());
    const QSXMLReadNode node(mXML, elementName);
    if (node.IsValid()) {
        ReadCurrent();
        FinishReading();
    }
}

void QSXMLText::Read(const std::string& elementName, QSXMLAttributeValues& values) {
    const StSuspendTextDrawing suspension(mRunText.GetRozavText(), false);
    StDeferPasteScrolls scrolls(mRunText.GetRozavText().GetScrapper());
    const StGatherTextChanges changes(mRunText.GetRozavText());
    const QSXMLReadNode node(mXML, elementName);
    for (auto& [name, value] : values)
        value = QSStringUtils::ToInt(node.GetAttribute(name));
    ReadCurrent();
    FinishReading();
}

void QSXMLText::ReadCurrent() {
    CreateReader()->ReadNode();
    mRunText.EndRuns();
}

void QSXMLText::Save(const std::string& elementName, const QSXMLAttributeValues& values) {
    QSXMLNewNode node(mXML, elementName);
    for (const auto& [name, value] : values)
        node.SetIntAttribute(name, value);
    SaveParagraphs();
}

void QSXMLText::SaveParagraphs() {
    SaveParagraphs(mRunText.GetRozavText().GetTextLength());
}

void QSXMLText::SaveParagraphs(int end) {
    QSRozavText& text = mRunText.GetRozavText();
    const QSGenericRange<int> whole = text.ResolveRange(QSDocumentRangeSpec());
    text.Editing().VisitRangesInRange<QSParagraphRangeSpec>(
        QSDirection::kForward, whole, [&](const QSGenericRange<int>& paragraph) {
            if (paragraph.start > end)
                return kVisitStop;
            const QSGenericRange<int> withoutBreak = text.ResolveRange(QSParagraphRangeSpec(
                QSParagraphRangeSpec::kParagraphText, QSRangeSpec(paragraph.start)));
            CreateWriter(withoutBreak)->Write();
            return kVisitContinue;
        });
}

std::unique_ptr<QSXMLNodeReader> QSXMLText::CreateReader() {
    const std::string name = mXML.GetName();
    // A note met in a plain text's paragraph list is one more paragraph of it.
    if (name == "Paragraph" || name == "ScriptNote")
        return std::make_unique<QSXMLTextParagraphNodeReader>(*this, mXML, mElementList, mRunText);
    if (name == "Text")
        return std::make_unique<QSXMLTextNodeReader>(*this, mXML, mRunText);
    if (name == "DynamicLabel")
        return std::make_unique<QSXMLDynamicLabelNodeReader>(*this, mXML, mRunText.GetRozavText());
    if (name == "Tabstops")
        return std::make_unique<QSXMLTabStopsNodeReader>(mRunText.GetRozavText(), *this, mXML);
    if (name == "Picture")
        return std::make_unique<QSXMLPictureReader>(*this, mXML, mRunText);
    // A paragraph reads its user data itself into the text's runs; user data in a text that
    // keeps no runs is noted, so that a document read with it is not saved without it. (Only
    // then is the text asked: asking it ends the stretch of runs being collected.)
    if (name == "UserParagraphData" &&
        mRunText.GetRozavText().Observers().GetInstalledParagraphDataMgr() == nullptr)
        mUnreadContent.insert(name);
    return std::make_unique<QSNullXMLNodeReader>(*this, mXML);
}

std::unique_ptr<QSXMLNodeWriter> QSXMLText::CreateWriter(const QSGenericRange<int>& paragraph) {
    if (QSXMLDynamicContentNodeWriter::HoldsDynamicContent(mXML.GetName()))
        return std::make_unique<QSXMLDynamicContentNodeWriter>(mRunText, paragraph, mXML);
    return std::make_unique<QSXMLTextParagraphNodeWriter>(mRunText, paragraph, mXML, mElementList);
}
