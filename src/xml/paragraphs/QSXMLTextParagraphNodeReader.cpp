/*
 * Appends one paragraph to the end of the text in two phases. Apply adds the break, records the
 * start in mStart and sets the element's style sheet; once the base ReadNode has returned,
 * ApplyParagraphFormat settles tab stops, user data and paragraph format from mStart to the end of
 * the text. That range is right only while the paragraph being read is the last one.
 */
#include "xml/paragraphs/QSXMLTextParagraphNodeReader.h"

#include "enginetext/text/QSAbstractParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xml/paragraphs/QSXMLTabStopsNode.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xmltree/QSAbstractParagraphRun.h"
#include "xmltree/QSXML.h"

namespace {
constexpr const char* kUserParagraphData = "UserParagraphData";
} // namespace

void QSXMLTextParagraphNodeReader::ReadAttributes() {
    QSXMLParagraphAttributes(GetXML()).Read(mParagraphDesc);
    if (mElementList == nullptr)
        return;
    const std::string type = GetXML().GetAttribute("Type");
    if (type.empty())
        return;
    // A name the list does not know leaves the style sheet empty, and Apply then sets none.
    if (const QSElement* element = mElementList->FindElementByName(type))
        mStyleSheetID = element->GetParagraphSpec().GetStyleSheetID();
}

void QSXMLTextParagraphNodeReader::ReadNode() {
    QSXMLNodeReader::ReadNode();
    ApplyParagraphFormat();
}

void QSXMLTextParagraphNodeReader::Apply() {
    BeginParagraph();
    // Measured after the break, which belongs to the paragraph before: if the text held 10
    // characters, the break is at 10 and the paragraph starts at 11.
    mStart = mText.GetTextLength();
    // The element's style comes first, so that the runs start from its font.
    if (!mStyleSheetID.IsEmpty())
        mText.GetRozavText().ApplyStyleSheet(mStyleSheetID, QSRangeSpec(mStart));
    mText.BeginParagraph();
}

void QSXMLTextParagraphNodeReader::BeginParagraph() {
    // An empty first paragraph leaves the text empty, so the paragraph after it must still
    // start a paragraph of its own.
    if (mText.GetTextLength() == 0 && !GetXML().HasPreviousSibling("Paragraph"))
        return;
    mText.InsertText("\r", mText.GetTextLength());
}

void QSXMLTextParagraphNodeReader::ClearInheritedTabStops() {
    // Finding the child moves the cursor that the other readers share, so it goes back to the
    // paragraph before returning.
    if (GetXML().MoveToChild("Tabstops")) {
        GetXML().MoveToParent();
        return;
    }
    QSRozavText& text = mText.GetRozavText();
    QSXMLTabStopsNodeReader::ReplaceTabStops(text, {}, QSRangeSpec(mStart, text.GetTextLength()));
}

void QSXMLTextParagraphNodeReader::ReadUserData() {
    QSRozavText& text = mText.GetRozavText();
    QSAbstractParagraphDataMgr* runs = text.Observers().GetInstalledParagraphDataMgr();
    if (runs == nullptr)
        return;
    QSXML& xml = GetXML();
    // Back on the paragraph when the handle goes, also on an exception.
    const QSXMLReadNode first(xml, kUserParagraphData);
    if (!first.IsValid())
        return;
    QSAbstractParagraphRun* run = runs->FindRunAt(QSPositionSpec(mStart));
    if (run == nullptr) {
        // The children have been read by now, so the new run can cover the whole paragraph at
        // once. A run already at the start keeps its own range.
        run = runs->InsertRunAt(QSPositionSpec(mStart));
        run->SetRange(QSGenericRange<int>(mStart, text.GetTextLength()));
    }
    // The cursor already stands on the first child, so that one is read before moving to the next.
    do {
        QSXMLUserDataNodeReader(GetFactory(), xml, *run->GetUserData(), kUserParagraphData)
            .ReadNode();
    } while (xml.MoveToNextSibling(kUserParagraphData));
    QSXMLEmbeddedObjectRoom::SpreadUserData(*run, text,
                                            QSGenericRange<int>(mStart, text.GetTextLength()));
}

void QSXMLTextParagraphNodeReader::ApplyParagraphFormat() {
    ClearInheritedTabStops();
    ReadUserData();
    QSRozavText& text = mText.GetRozavText();
    text.SetParagraphSpec(mParagraphDesc, QSRangeSpec(mStart, text.GetTextLength()));
    mText.EndParagraph();
}
