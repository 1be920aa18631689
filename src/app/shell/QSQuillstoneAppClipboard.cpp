// The application's conversions between the clipboard's RTF and the script scrap.
#include "app/shell/QSQuillstoneApp.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboard.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/export/QSScrapRTFWriter.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/qt/QKAttributedString.h"
#include "script/qt/QKRTFWriter.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>

namespace {

// The scrap's text is cleared of its adornment style, as every copy is.
constexpr bool kRestyle = true;

} // namespace

// Reads and converts everything before it writes to the clipboard, so an exception on the way
// leaves the clipboard as it was.
bool QSQuillstoneApp::AddClipboardScrap(bool useElementMapping) {
    // A script scrap already there wins over the RTF and is not replaced.
    if (QSClipboard::HasData(kQSRozavScrapClipboardType, kQSGeneralClipboard))
        return false;
    const std::unique_ptr<QSMemObject> rtf =
        QSClipboard::GetData(kQSRichTextClipboardType, kQSGeneralClipboard);
    if (!rtf || rtf->GetLength() == 0)
        return false;
    // The length is passed along because the clipboard's bytes need not end in a NUL.
    const QKAttributedString string =
        QKAttributedString::StringWithRTF(std::string(rtf->GetData(), rtf->GetLength()));
    QSElementList elements;
    if (useElementMapping)
        QSScriptUtils::MakeDefaultElements(elements);
    // Without mapping, the text gets no element list and element 0 in place of Action.
    const std::shared_ptr<QSRozavText> text = string.SharedRozavText(
        useElementMapping ? &elements : nullptr, useElementMapping ? QSElement::kAction : 0, false);
    const std::unique_ptr<QSRozavScrapText> scrap =
        text->GetScrapper().MakeScrap(qs::textinterface::range::DOCUMENT, kRestyle);
    // The clipboard is not cleared first, since the RTF is to stay beside the scrap.
    QSClipboard::SetObject(kQSRozavScrapClipboardType, *scrap, kQSGeneralClipboard);
    return true;
}

namespace {

// The page decides two things at once: null takes the indents from the elements and writes no
// paper, while a page sets both the indents and the paper.
std::string RTFOfScrap(QSRozavScrapText& scrap, const QKRTFPage* page) {
    // A script scrap names its paragraphs' elements and expands its dual dialogues.
    auto* script = dynamic_cast<QSSPScrapText*>(&scrap);
    QSRozavText* text = scrap.GetText();
    // A scrap without a text gives an empty string, not an RTF document without paragraphs.
    if (!text)
        return std::string();
    const auto indents = page ? QKAttributedString::Indents::kFromPage
                              : QKAttributedString::Indents::kFromElement;
    // A scrap that is not a script's has no element list to pass, so null goes in its place.
    return QKAttributedString::StringWithRozavText(
               *text, script ? &script->GetElementList() : nullptr, text, indents)
        .RTFData(page);
}

} // namespace

std::string QSQuillstoneApp::MakeRTFFromScrap(QSRozavScrapText& scrap) {
    return RTFOfScrap(scrap, nullptr);
}

std::string QSQuillstoneApp::MakeRTFDocumentFromScrap(QSRozavScrapText& scrap,
                                                      const QSRTFPage& page) {
    // The writer's page is made of doubles in the order width, height, top margin, bottom margin;
    // it lives on this stack frame, which outlasts the call that takes its address.
    const QKRTFPage paper{double(page.mWidth), double(page.mHeight), double(page.mTopMargin),
                          double(page.mBottomMargin)};
    return RTFOfScrap(scrap, &paper);
}
