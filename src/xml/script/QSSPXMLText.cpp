#include "xml/script/QSSPXMLText.h"

#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/nodes/QSXMLOmittedSceneNode.h"
#include "xml/paragraphs/QSXMLTextNodeReader.h"
#include "xml/script/QSXMLSPParagraphNodeReader.h"
#include "xml/script/QSXMLSPParagraphNodeWriter.h"
#include "xmltree/QSXML.h"

#include <array>
#include <string_view>

namespace {

constexpr const char* kParagraph = "Paragraph";

// Content of a script paragraph that has no reader yet; a document read with it cannot be
// saved without losing it.
constexpr std::array<std::string_view, 5> kUnreadContent = {"Alts", "SceneProperties", "Links",
                                                            "Picture", "ScriptNote"};

// Content the paragraph reader reads itself, or that scripts do not keep.
constexpr std::array<std::string_view, 3> kPassedOver = {"UserParagraphData", "Tabstops",
                                                         "Link"};

template <size_t N> bool IsIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (const std::string_view listed : names)
        if (listed == name)
            return true;
    return false;
}

// Reads nothing of its element and hands none of its children on: the paragraphs inside a note
// must not become paragraphs of the script.
class QSXMLSkippedNodeReader : public QSNullXMLNodeReader {
public:
    using QSNullXMLNodeReader::QSNullXMLNodeReader;
    void ReadNode() override {}
};

// Appends the paragraphs of both columns of a dual dialogue to the text as they stand; a
// paragraph without an element of the list becomes Dialogue. Its tracked deletions are passed
// over.
class QSXMLDualDialogueStandInReader : public QSXMLSkippedNodeReader {
public:
    QSXMLDualDialogueStandInReader(QSXMLNodeReaderFactory& factory, QSXML& xml,
                                   QSXMLSPRunText& text)
        : QSXMLSkippedNodeReader(factory, xml), mFactory(factory), mText(text) {}

    void ReadNode() override {
        QSXML& xml = GetXML();
        if (!xml.MoveToChild(kParagraph))
            return;
        const QSElementList* elements = mText.GetSPText().GetElementList();
        do {
            QSXMLSPParagraphNodeReader reader(mFactory, xml, mText);
            if (elements != nullptr && elements->GetDialogue() != nullptr)
                reader.SetDefaultElement(elements->GetDialogue());
            reader.ReadNode();
        } while (xml.MoveToNextSibling(kParagraph));
        xml.MoveToParent();
    }

private:
    QSXMLNodeReaderFactory& mFactory;
    QSXMLSPRunText& mText;
};

} // namespace

QSSPXMLText::QSSPXMLText(QSXML& xml, QSSPText& text, QSXMLChangeTracking* tracking)
    : QSXMLText(xml, text, nullptr), mSPRunText(text, tracking) {}

std::unique_ptr<QSXMLNodeReader> QSSPXMLText::CreateReader() {
    QSXML& xml = GetXML();
    const std::string name = xml.GetName();
    if (name == kParagraph)
        return std::make_unique<QSXMLSPParagraphNodeReader>(*this, xml, mSPRunText);
    if (name == "Text")
        return std::make_unique<QSXMLTextNodeReader>(*this, xml, mSPRunText);
    if (name == "OmittedScene")
        return std::make_unique<QSXMLOmittedSceneReader>(*this, xml, mSPRunText.GetSPText(),
                                                         mSPRunText.GetChangeTracking());
    if (name == "DualDialogue") {
        AddUnreadContent(name);
        return std::make_unique<QSXMLDualDialogueStandInReader>(*this, xml, mSPRunText);
    }
    if (IsIn(kUnreadContent, name))
        AddUnreadContent(name);
    if (IsIn(kUnreadContent, name) || IsIn(kPassedOver, name))
        return std::make_unique<QSXMLSkippedNodeReader>(*this, xml);
    return QSXMLText::CreateReader();
}

void QSSPXMLText::NoteUnreadContent(const std::set<std::string>& names) {
    for (const std::string& name : names)
        AddUnreadContent(name);
}

std::unique_ptr<QSXMLNodeWriter> QSSPXMLText::CreateWriter(const QSGenericRange<int>& paragraph) {
    return std::make_unique<QSXMLSPParagraphNodeWriter>(mSPRunText, paragraph, GetXML());
}
