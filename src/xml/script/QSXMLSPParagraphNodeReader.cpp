/*
 * Reads one script paragraph into the end of the text, with its styling put off. ReadAttributes
 * gathers the element, the format and the run data; Apply adds the break, has the previous
 * paragraph styled and leaves this one pending in the shared QSXMLSPRunText. Once the base walk
 * has added the characters, ReadParagraphData stores the rest on the paragraph's run.
 */
#include "xml/script/QSXMLSPParagraphNodeReader.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xml/script/QSXMLSPRunText.h"
#include "xmltree/QSXML.h"

namespace {
constexpr const char* kUserParagraphData = "UserParagraphData";
}

QSXMLSPParagraphNodeReader::QSXMLSPParagraphNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml,
                                                       QSXMLSPRunText& text)
    : QSXMLTextParagraphNodeReader(factory, xml, nullptr, text.GetRozavRunText()),
      mFactory(factory), mSPText(text) {
    const QSElementList* elements = text.GetSPText().GetElementList();
    mDefaultElement = elements != nullptr ? elements->GetAction() : nullptr;
}

void QSXMLSPParagraphNodeReader::ReadNode() {
    QSXMLTextParagraphNodeReader::ReadNode();
    ReadParagraphData();
}

void QSXMLSPParagraphNodeReader::ReadAttributes() {
    QSXML& xml = GetXML();
    const QSElementList* elements = mSPText.GetSPText().GetElementList();
    const std::string type = xml.GetAttribute("Type");
    // A missing list, an empty "Type" and an unknown name all end in the default element. That may
    // itself be null, and the paragraph then gets no element sheet, only the format the file gave.
    mElement = elements != nullptr && !type.empty() ? elements->FindElementByName(type) : nullptr;
    if (mElement == nullptr)
        mElement = mDefaultElement;
    mNumber = xml.GetAttribute("Number");
    mBookmark = xml.GetAttribute("Bookmark");
    mLabel = xml.GetAttribute("Label");
    QSXMLFontAttributes(xml).ReadBreakTrackedChanges(mBreakChanges, mSPText.GetChangeTracking());
    QSXMLTextParagraphNodeReader::ReadAttributes();
}

void QSXMLSPParagraphNodeReader::Apply() {
    // Tells whether the base adds a break. After a text of length 3 the break takes 3 to 4, mStart
    // becomes 4 and the marks go on that one character; a first paragraph in an empty text stays
    // at 0 and has no break to mark.
    const int before = mSPText.GetTextLength();
    QSXMLTextParagraphNodeReader::Apply();
    // The paragraph before now has its break.
    mSPText.StylePendingParagraph();
    mStart = mSPText.GetTextLength();
    // Marked once the paragraph it ends has its style, which would take the marks off again.
    if (mStart > before && mBreakChanges.IsAnyValid())
        mSPText.GetSPText().ApplyFontSpec(mBreakChanges, QSRangeSpec(mStart - 1, mStart), false);
    mSPText.SetParagraphElement(mElement);
    mSPText.SetPendingParagraph({mStart, mElement, GetParagraphDesc()});
}

void QSXMLSPParagraphNodeReader::ApplyParagraphFormat() {
    // The format is not applied here, as it already waits in the pending paragraph. Without an
    // element, ApplyElementFont falls back to the text's default font until the next paragraph
    // sets its own.
    mSPText.SetParagraphElement(nullptr);
}

void QSXMLSPParagraphNodeReader::ReadParagraphData() {
    // Empty values are skipped, so a paragraph with none of the three gets no run on their
    // account.
    if (!mNumber.empty() || !mBookmark.empty() || !mLabel.empty()) {
        QSSPParagraphRun* run = GetOrCreateParagraphRun();
        if (!mNumber.empty())
            run->SetNumber(mNumber);
        if (!mBookmark.empty())
            run->SetBookmark(mBookmark);
        if (!mLabel.empty())
            run->SetLabel(mLabel);
    }
    QSXML& xml = GetXML();
    if (!xml.MoveToChild(kUserParagraphData))
        return;
    // Finds the run made above for the number, bookmark or label, if there was one, so both kinds
    // of data share it.
    QSSPParagraphRun* run = GetOrCreateParagraphRun();
    do {
        QSXMLUserDataNodeReader(mFactory, xml, *run->GetUserData(), kUserParagraphData).ReadNode();
    } while (xml.MoveToNextSibling(kUserParagraphData));
    xml.MoveToParent();
    QSSPText& text = mSPText.GetSPText();
    // The paragraph was appended last, so its range is mStart to the end of the text, which is
    // right only once its characters are in.
    QSXMLEmbeddedObjectRoom::SpreadUserData(*run, text,
                                            QSGenericRange<int>(mStart, text.GetTextLength()));
    // Tags of the older form leave the user data for the script's tag manager.
    if (QSScript* script = text.GetScript())
        script->GetTagManager().ReadLegacyParagraphData(
            *run->GetUserData(), QSGenericRange<int>(mStart, text.GetTextLength()));
}

QSSPParagraphRun* QSXMLSPParagraphNodeReader::GetOrCreateParagraphRun() {
    return mSPText.GetOrCreateRunAt(mStart);
}
