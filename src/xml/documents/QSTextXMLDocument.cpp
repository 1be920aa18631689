/*
 * Turns a document that holds an engine text into the elements below the XML root, and back.
 * Saving and reading both get their text reader and writer from the virtual NewXMLText and pass it
 * to the virtual WriteParts or ReadParts, so a subclass can replace either step. Reading hands the
 * known sections to their node classes, then KeepSections copies the remaining root elements into
 * the document. Saving walks kSections and puts those copies back between the newly written
 * elements. What was kept lives in the document, not here, so it lasts from one opening to a later
 * save.
 */
#include "xml/documents/QSTextXMLDocument.h"

#include "core/base/QSException.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRozavDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSWatermark.h"
#include "enginetext/text/QSRozavText.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/nodes/QSXMLHeaderFooterNode.h"
#include "xml/nodes/QSXMLPageLayoutNode.h"
#include "xml/nodes/QSXMLSpellCheckIgnoreListsNode.h"
#include "xml/nodes/QSXMLTextStateNode.h"
#include "xml/nodes/QSXMLWatermarkNode.h"
#include "xml/nodes/QSXMLWindowStateNode.h"
#include "xml/paragraphs/QSXMLImagesNode.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>

namespace {

// The value GetNodeType gives for an element; KeepSections passes over root children of another
// type.
constexpr int kElementNode = 1;
constexpr const char* kContent = "Content";
constexpr const char* kUserDocumentData = "UserDocumentData";
constexpr const char* kTextState = "TextState";
constexpr const char* kImages = "Images";
constexpr const char* kWindowState = "WindowState";
constexpr const char* kHeaderAndFooter = "HeaderAndFooter";
constexpr const char* kWatermarking = "Watermarking";
constexpr const char* kPageLayout = "PageLayout";
constexpr const char* kSpellCheckIgnoreLists = "SpellCheckIgnoreLists";

// The sections after "Content", in the order they are written; of them this program reads the
// header and footer and the page layout of a paged text, the window state, the text state, the
// user data and the images.
constexpr std::array<const char*, 10> kSections = {
    kWatermarking,  kHeaderAndFooter, kSpellCheckIgnoreLists, kPageLayout,
    kWindowState,   kTextState,       kUserDocumentData,       "Writers",
    "WriterMarkup", kImages};

// "Content" is tested apart because it is not in kSections: WriteParts writes it before it walks
// that list.
bool IsKnown(const std::string& name) {
    return name == kContent || std::find_if(kSections.begin(), kSections.end(), [&](auto known) {
                                   return name == known;
                               }) != kSections.end();
}

// Writes the kept copies whose element the predicate accepts, in the order they were read.
template <typename Accept>
void WriteKept(QSXML& xml, const QSXMLUserDataCollection& kept, const Accept& accept) {
    // The collection may hold null entries, so each is tested before its name is asked for.
    for (auto copy = kept.Begin(); copy != kept.End(); ++copy)
        if (*copy != nullptr && accept(QSXMLUserDataNodeWriter::GetItemName(**copy)))
            QSXMLUserDataNodeWriter::WriteItem(xml, **copy);
}

} // namespace

// The base makes a new tree for this document, so this constructor serves saving; the one that
// takes a tree serves reading.
QSTextXMLDocument::QSTextXMLDocument(QSRozavDocument* document) : QSXMLDocument(document) {}

// The cast also gives null when no document has been set yet, so a call before Read or SetDocument
// ends in this exception and not in a null dereference.
QSRozavDocument& QSTextXMLDocument::GetRozavDocument() const {
    auto* document = dynamic_cast<QSRozavDocument*>(GetDocument());
    if (document == nullptr)
        throw QSException("a text XML document needs a document that holds a text", 0);
    return *document;
}

// The text object refers to this document's tree and to the text of the document, so a document
// must be set first. A subclass overrides this to pass more along with them.
std::unique_ptr<QSXMLText> QSTextXMLDocument::NewXMLText() {
    return std::make_unique<QSXMLText>(GetXML(), *GetRozavDocument().GetRozavText(), nullptr);
}

// Both notifications go out before anything is written, so what observers change in answer to them
// is still part of the saved tree.
void QSTextXMLDocument::SaveDocument() {
    QSNotificationCenter& centre = QSNotificationCenter::The();
    centre.PostNotification(QSNotificationNames::kDocumentIsBeingSaved, nullptr);
    centre.PostNotification(QSNotificationNames::kDocumentWillSave, nullptr);
    WriteParts(*NewXMLText());
}

void QSTextXMLDocument::ReadDocument() {
    ReadParts(*NewXMLText());
}

// Goes past ReadParts, so the page settings, the window state and the kept sections of the open
// document are left as they are.
void QSTextXMLDocument::ReadContent() {
    NewXMLText()->Read(kContent);
}

// Answers a reference into the main text, so the spell-check node reads into the text's own data
// and not into a copy.
QSSpellCheckDocData& QSTextXMLDocument::SpellData() {
    return GetRozavDocument().GetRozavText()->GetSpellCheckDocData();
}

void QSTextXMLDocument::WriteParts(QSXMLText& text) {
    // The pending images are static, not part of this object. They are emptied before the
    // paragraphs are saved, so that nothing left from earlier work is mixed into this save.
    QSXMLImagesNode::ClearPendingImages();
    text.Save(kContent, {});
    QSMultiPageText* pages = GetRozavDocument().GetRozavText()->AsMultiPageText();
    // Each name becomes a std::string, so the comparisons below test the characters and not the
    // pointers. A section without a branch of its own, such as "Writers", falls to
    // WriteKeptSection, and so does "PageLayout" when the text has no pages.
    for (const std::string section : kSections) {
        if (section == kWatermarking)
            WriteWatermark();
        else if (pages != nullptr && section == kHeaderAndFooter)
            QSXMLHeaderFooterNode(pages->GetHeaderMgr(), GetXML()).Write();
        else if (pages != nullptr && section == kPageLayout)
            QSXMLTextPageLayoutNode(GetXML(), *pages).WriteElement();
        else if (section == kImages)
            WriteImages();
        else if (section == kUserDocumentData)
            QSXMLUserDataNodeWriter::Write(GetXML(), GetRozavDocument().GetUserData());
        else if (section == kWindowState)
            QSXMLWindowStateNode(GetXML(), GetRozavDocument()).Write();
        else if (section == kTextState)
            QSXMLTextStateNode(GetXML(), *GetRozavDocument().GetRozavText()).Write();
        else if (section == kSpellCheckIgnoreLists)
            QSXMLSpellCheckIgnoreListsNode(GetXML(), SpellData()).Write();
        else
            WriteKeptSection(section);
    }
    // The loop has already placed the kept copies with known names; leaving them out here keeps
    // them from being written twice.
    WriteUnknownSections([](const std::string& name) { return IsKnown(name); });
}

void QSTextXMLDocument::ReadParts(QSXMLText& text) {
    QSMultiPageText* pages = GetRozavDocument().GetRozavText()->AsMultiPageText();
    // The page settings come before the paragraphs, so that they are laid out on their pages.
    if (pages != nullptr) {
        QSXMLTextPageLayoutNode(GetXML(), *pages).ReadElement();
        QSXMLHeaderFooterNode(pages->GetHeaderMgr(), GetXML()).Read();
    }
    text.Read(kContent);
    // After the paragraphs, whose pictures made the records that the images fill.
    QSXMLImagesNode(GetXML(), GetRozavDocument().GetRozavText().get()).Read();
    // After the paragraphs: the ranges would follow the text's insertion otherwise.
    QSXMLSpellCheckIgnoreListsNode(GetXML(), SpellData()).Read();
    QSXMLWindowStateNode(GetXML(), GetRozavDocument()).Read();
    // The selection it holds needs the paragraphs.
    QSXMLTextStateNode(GetXML(), *GetRozavDocument().GetRozavText()).Read();
    // Decided before KeepSections, which needs the answer: an element that was not read here must
    // be kept there.
    const bool watermarkRead = ReadWatermark();
    // The names listed must match what was read above, since a section that is neither read nor
    // listed is kept, and one listed without being read is dropped. For a text without pages
    // "PageLayout" is not listed: it is kept, and WriteParts later writes the copy at its usual
    // place. "UserDocumentData" is left out on purpose, as KeepSections itself sends it to the
    // user data.
    KeepSections(text, [pages, watermarkRead](const std::string& name) {
        return (watermarkRead && name == kWatermarking) || name == kContent ||
               name == kWindowState || name == kTextState || name == kImages ||
               name == kSpellCheckIgnoreLists ||
               (pages != nullptr && (name == kHeaderAndFooter || name == kPageLayout));
    });
    ReportUnreadContent(text);
}

void QSTextXMLDocument::WriteImages() {
    // Built in a tree of its own on a thread of its own, and grafted in at once.
    QSXMLImagesNode images(GetXML(), nullptr);
    images.LaunchWriteAsync();
    // The node is local and the thread works for it, so the wait has to end before this method
    // returns. It also means the images are in the tree before WriteParts goes on.
    images.WaitForWriteAsync();
}

void QSTextXMLDocument::WriteKeptSection(const std::string& name) {
    WriteKept(GetXML(), GetRozavDocument().GetKeptSections(),
              [&](const std::string& kept) { return kept == name; });
}

bool QSTextXMLDocument::HasKeptSection(const std::string& name) const {
    const QSXMLUserDataCollection& kept = GetRozavDocument().GetKeptSections();
    for (auto copy = kept.Begin(); copy != kept.End(); ++copy)
        if (*copy != nullptr && QSXMLUserDataNodeWriter::GetItemName(**copy) == name)
            return true;
    return false;
}

// A kept copy goes before the text's own settings, so at most one of the two forms is written. A
// text without pages has no watermark to ask and can only write what was kept.
void QSTextXMLDocument::WriteWatermark() {
    QSMultiPageText* pages = GetRozavDocument().GetRozavText()->AsMultiPageText();
    if (pages == nullptr || HasKeptSection(kWatermarking))
        WriteKeptSection(kWatermarking);
    else if (pages->GetWatermark().HasSettings())
        QSXMLWatermarkNode(GetXML(), pages->GetWatermark()).Write();
}

// False leaves "Watermarking" to KeepSections. The copy made there is what HasKeptSection finds at
// the next save.
bool QSTextXMLDocument::ReadWatermark() {
    QSMultiPageText* pages = GetRozavDocument().GetRozavText()->AsMultiPageText();
    if (pages == nullptr || !QSXMLWatermarkNode::IsOwnForm(GetXML()))
        return false;
    QSXMLWatermarkNode(GetXML(), pages->GetWatermark()).Read();
    return true;
}

void QSTextXMLDocument::WriteUnknownSections(const SectionTest& isKnown) {
    WriteKept(GetXML(), GetRozavDocument().GetKeptSections(),
              [&](const std::string& kept) { return !isKnown(kept); });
}

void QSTextXMLDocument::KeepSections(QSXMLText& text, const SectionTest& isRead) {
    QSRozavDocument& document = GetRozavDocument();
    QSXML& xml = GetXML();
    // The walk moves the tree's cursor down to the children, so the root is remembered here and
    // restored at the end, also when it has no children.
    QSXMLNode* root = xml.GetCurrentNode();
    if (xml.MoveToFirstChild()) {
        do {
            // In a do-while loop, continue goes on to the condition, so the cursor still moves to
            // the next sibling.
            if (xml.GetNodeType() != kElementNode || isRead(xml.GetName()))
                continue;
            QSXMLUserDataCollection& into = xml.GetName() == kUserDocumentData
                                                ? document.GetUserData()
                                                : document.GetKeptSections();
            // The walk goes on from wherever the cursor is after this call, so ReadNode has to
            // leave it on the element it copied.
            QSXMLUserDataNodeReader(text, xml, into, xml.GetName()).ReadNode();
        } while (xml.MoveToNextSibling());
    }
    xml.SetCurrentNode(root);
}

// Runs last in ReadParts, once the text has met all its paragraphs and its list of unread names is
// complete.
void QSTextXMLDocument::ReportUnreadContent(const QSXMLText& text) {
    for (const std::string& name : text.GetUnreadContent()) {
        std::cerr << "Quillstone: this version does not read \"" << name
                  << "\" elements yet; the document cannot be saved, so that they are not lost.\n";
        GetRozavDocument().AddUnreadContent(name);
    }
}
