#include "printing/QSHeaderDialog.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/prefs/QSColor.h"
#include "enginetext/headers/QSEmbeddedHeaderMsgHandler.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderLabelCopy.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSScriptPageMargins.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <string>
#include <vector>

namespace range = qs::textinterface::range;

namespace {
constexpr const char* kRichTextType = "public.rtf";

// White, without invisibles, the caret at the start, and never empty.
void PrepareForStoring(QSRozavText& text) {
    text.SetBackgroundColor(QSColor::kWhite);
    text.SetShowInvisibles(false);
    text.Selection().SetSelection(QSRangeSpec(0), false);
    if (text.GetText(range::DOCUMENT, 0).empty())
        text.InsertText(" ", range::SELECTION, false, false);
}
} // namespace

QSHeaderDialog::QSHeaderDialog() = default;

// The texts go before the undo history that may still refer to them.
QSHeaderDialog::~QSHeaderDialog() {
    // A text another holder keeps no longer reports to the dialog nor records its undo there.
    for (QSRozavText* text : {mFooterText.get(), mHeaderText.get()}) {
        if (text != nullptr && text->Observers().GetTextListener() == this)
            text->Observers().SetTextListener(nullptr);
        if (text != nullptr && text->Observers().GetHeaderDialog() == this)
            text->Observers().SetHeaderDialog(nullptr);
        if (text != nullptr && text->GetUndoMgr() == this)
            text->Changes().SetUndoMgr(nullptr);
    }
    mFooterText.reset();
    mHeaderText.reset();
}

void QSHeaderDialog::TextChanged(QSRozavText& text) {
    OnTextChanged(text);
}

QSEditableText* QSHeaderDialog::GetTextInterface() {
    return GetActiveText().get();
}

std::shared_ptr<QSEditableText> QSHeaderDialog::GetSharedTextInterface() {
    return GetActiveText();
}

void QSHeaderDialog::Init() {
    QSHeaderMgr* headers = GetHeaderMgr();
    if (headers == nullptr)
        return;
    QSGenericRect<int> paper = QSPrintAreaInfo().GetPaperRect();
    paper.x = paper.y = 0;
    std::shared_ptr<QSRozavText> header = headers->NewHeaderText(paper);
    std::shared_ptr<QSRozavText> footer = headers->NewFooterText(paper);
    for (QSRozavText* text : {header.get(), footer.get()})
        QSPlaceBlankTextAtScriptPageMargins(*text, paper.width);
    // The labels are edited as labels, not as the characters that stand for them, and show as
    // their names while they are; the handler goes in first, so that each is measured by it.
    for (QSRozavText* text : {header.get(), footer.get()})
        text->Embedded().SwapEmbeddedRefMsgHandler(std::make_unique<QSEmbeddedHeaderMsgHandler>());
    if (QSRozavText* stored = headers->GetHeaderText())
        QSCopyHeaderLabels(*stored, *header);
    if (QSRozavText* stored = headers->GetFooterText())
        QSCopyHeaderLabels(*stored, *footer);
    std::vector<std::string> types = header->GetScrapper().GetAcceptedDropTypes();
    types.erase(std::remove(types.begin(), types.end(), kRichTextType), types.end());
    for (QSRozavText* text : {header.get(), footer.get()}) {
        text->CopyAcceptedDropTypesFrom(types);
        // Their edits are undone in the dialog.
        text->Changes().SetUndoMgr(this);
    }
    SetEditingTexts(std::move(header), std::move(footer));
}

void QSHeaderDialog::InsertLabel(int32_t kind) {
    if (kind < QSHeaderDisplayObject::kPageNumberLabel ||
        kind > QSHeaderDisplayObject::kFileNameLabel)
        return;
    const std::shared_ptr<QSRozavText> text = GetActiveText();
    if (!text)
        return;
    const QSUndoRecordingScope step(*text, kInsertLabelAction, false);
    text->Embedded().InsertEmbeddedRefAtSelection(QSEmbeddedHeaderObject(kind));
    // The engine draws the new line at once, but a shown text repaints what its surface marks:
    // the label is drawn there too.
    text->InvalidatePaintSurface();
}

void QSHeaderDialog::ApplyChanges() {
    QSHeaderMgr* headers = GetHeaderMgr();
    if (headers == nullptr || !mHeaderText || !mFooterText)
        return;
    PrepareForStoring(*mHeaderText);
    PrepareForStoring(*mFooterText);
    headers->SetHeaderText(*mHeaderText);
    headers->SetFooterText(*mFooterText);
    UpdateDocument();
}

QSHeaderDialog::Options QSHeaderDialog::ReadOptions() {
    QSHeaderMgr* headers = GetHeaderMgr();
    if (headers == nullptr)
        return {};
    return {headers->GetDrawHeader(), headers->GetHeaderOnFirstPage(),
            headers->GetFirstPage() + 1, headers->GetDrawFooter(),
            headers->GetDrawFooterOnFirstPage()};
}

void QSHeaderDialog::ApplyOptions(const Options& options) {
    QSHeaderMgr* headers = GetHeaderMgr();
    if (headers == nullptr)
        return;
    headers->SetDrawHeader(options.mDrawHeader);
    headers->SetHeaderOnFirstPage(options.mHeaderOnFirstPage);
    headers->SetFirstPage(options.mFirstPage - 1);
    headers->SetDrawFooter(options.mDrawFooter);
    headers->SetDrawFooterOnFirstPage(options.mFooterOnFirstPage);
}

void QSHeaderDialog::SetEditingTexts(std::shared_ptr<QSRozavText> header,
                                     std::shared_ptr<QSRozavText> footer) {
    mHeaderText = std::move(header);
    mFooterText = std::move(footer);
    // The dialog hears of every edit made in them.
    for (QSRozavText* text : {mHeaderText.get(), mFooterText.get()}) {
        if (text == nullptr)
            continue;
        text->Observers().SetHeaderDialog(this);
        text->Observers().SetTextListener(this);
    }
}
