/*
 * Picks a reader for the element under the tree's cursor and a writer for each paragraph saved.
 * The readers made here, apart from the one for "ScriptNote", are given this object, so that what
 * they meet inside their element can come back to CreateReader. Those that work on the paragraph
 * being read share mSPRunText, and FinishReading styles the last one left pending there. Warnings
 * from nested lists climb to the outermost list, which prints each line once.
 */
#include "xml/script/QSSPXMLText.h"

#include "script/text/QSSPText.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/paragraphs/QSXMLDynamicContentNodeWriter.h"
#include "xml/paragraphs/QSXMLTextNodeReader.h"
#include "xml/script/QSXMLAltIdsReader.h"
#include "xml/script/QSXMLDualDialogueNode.h"
#include "xml/script/QSXMLLegacyScriptNoteReader.h"
#include "xml/script/QSXMLLinksNode.h"
#include "xml/script/QSXMLOmittedSceneNode.h"
#include "xml/script/QSXMLSPParagraphNodeReader.h"
#include "xml/script/QSXMLSPParagraphNodeWriter.h"
#include "xml/script/QSXMLScenePropertiesNode.h"
#include "xmltree/QSXML.h"

#include <array>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kParagraph = "Paragraph";

// Content the paragraph reader reads itself, or that scripts do not keep.
constexpr std::array<std::string_view, 2> kPassedOver = {"UserParagraphData", "Tabstops"};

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

} // namespace

// The base is built first and gets null where a note's body passes its element list; script
// paragraphs go through mSPRunText, which joins the same text with the change tracking.
QSSPXMLText::QSSPXMLText(QSXML& xml, QSSPText& text, QSXMLChangeTracking* tracking)
    : QSXMLText(xml, text, nullptr), mSPRunText(text, tracking) {}

std::unique_ptr<QSXMLNodeReader> QSSPXMLText::CreateReader() {
    QSXML& xml = GetXML();
    const std::string name = xml.GetName();
    // The dual dialogue's reader casts what it gets for a "Paragraph" to this very type to set
    // Dialogue as the default element. With another type the cast would give null and the default
    // would be left out without a word.
    if (name == kParagraph)
        return std::make_unique<QSXMLSPParagraphNodeReader>(*this, xml, mSPRunText);
    if (name == "Text")
        return std::make_unique<QSXMLTextNodeReader>(*this, xml, mSPRunText);
    if (name == "OmittedScene")
        return std::make_unique<QSXMLOmittedSceneReader>(*this, xml, mSPRunText.GetSPText(),
                                                         mSPRunText.GetChangeTracking());
    if (name == "SceneProperties")
        return std::make_unique<QSXMLScenePropertiesNodeReader>(*this, xml, mSPRunText.GetSPText(),
                                                                mPlainSceneRun);
    if (name == "DualDialogue")
        return std::make_unique<QSXMLDualDialogueReader>(*this, xml, mSPRunText.GetSPText(),
                                                         mSPRunText.GetChangeTracking());
    if (name == "Alts")
        return std::make_unique<QSXMLAltIdsReader>(*this, xml, mSPRunText);
    if (name == "Links")
        return std::make_unique<QSXMLLinksNodeReader>(*this, xml);
    if (name == "Link")
        return std::make_unique<QSXMLLinkNodeReader>(*this, xml, mSPRunText);
    // This reader is not given the list: it brings its own factory, which fills the note's body,
    // so the note's paragraphs stay out of the script. The true anchors the note to the paragraph
    // being read.
    if (name == "ScriptNote")
        return std::make_unique<QSXMLLegacyScriptNoteReader>(xml, mSPRunText.GetSPText(), true);
    // Must come before the fallback, which would otherwise choose the reader for these names.
    if (IsIn(kPassedOver, name))
        return std::make_unique<QSXMLSkippedNodeReader>(*this, xml);
    return QSXMLText::CreateReader();
}

void QSSPXMLText::NoteUnreadContent(const std::set<std::string>& names) {
    for (const std::string& name : names)
        AddUnreadContent(name);
}

// Only the list without an enclosing one remembers lines, so three malformed dual dialogues in one
// document, even at different depths, print one line. The enclosing lists must outlive this one
// and must not form a ring, or the call would never end.
void QSSPXMLText::WarnOnce(const std::string& line) {
    if (mEnclosing != nullptr)
        mEnclosing->WarnOnce(line);
    else if (mWarnings.insert(line).second)
        std::cerr << line << "\n";
}

// The element under the cursor decides, so the cursor must already stand on the parent the
// paragraph is to be written into.
std::unique_ptr<QSXMLNodeWriter> QSSPXMLText::CreateWriter(const QSGenericRange<int>& paragraph) {
    if (QSXMLDynamicContentNodeWriter::HoldsDynamicContent(GetXML().GetName()))
        return std::make_unique<QSXMLDynamicContentNodeWriter>(GetRunText(), paragraph, GetXML());
    return std::make_unique<QSXMLSPParagraphNodeWriter>(mSPRunText, paragraph, GetXML());
}
