/*
 * Joins one engine text to saving, reading, exporting and page display, and leaves the work itself
 * to the installed format, provider and page drawer. Names gathered in mUnreadContent block saving
 * until Clear empties the set. The page methods start from GetText, which gives null for a text
 * without pages, and they count and draw in page view even while the text is shown in speed view.
 */
#include "document/QSRozavDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "document/QSDocumentFormat.h"
#include "document/QSDocumentPageDrawer.h"
#include "document/QSSaveAsFormatProvider.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <algorithm>

QSRozavDocument::QSRozavDocument(QSPlatformDocument* platformDocument,
                                 std::shared_ptr<QSRozavText> text)
    : QSDocument(platformDocument), mText(std::move(text)) {}

// The maker runs while mText is being initialised and before the later members exist, so it may
// keep the reference but must not use the document's content yet.
QSRozavDocument::QSRozavDocument(QSPlatformDocument* platformDocument, const TextMaker& makeText)
    : QSDocument(platformDocument), mText(makeText(*this)) {}

QSRozavDocument::~QSRozavDocument() = default;

void QSRozavDocument::RepaintText() {
    if (mText)
        mText->InvalidatePaintSurface();
}

std::string QSRozavDocument::GetDisplayName() const {
    const std::string name = QSDocument::GetDisplayName();
    const size_t dot = name.rfind('.');
    // A name that is all extension, such as ".qsx", has its last dot at 0 and stays whole instead
    // of becoming empty.
    if (dot == std::string::npos || dot == 0 ||
        QSFileKind::FromFileName(name) == QSFileKind::kUnknown)
        return name;
    return name.substr(0, dot);
}

bool QSRozavDocument::ShowsPagedText(const QSMultiPageText& text) const {
    // Compares addresses, not content: a second text with the same words is not this document's.
    return static_cast<const QSRozavText*>(&text) == mText.get();
}

void QSRozavDocument::SaveToFile(const QSFile& file) {
    if (!mUnreadContent.empty()) {
        std::string names;
        // The set yields the names sorted and without repeats, joined as "A", "B".
        for (const std::string& name : mUnreadContent)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        throw QSException("cannot save '" + file.GetSpec().GetPath() +
                              "': it was read with content this version cannot keep (" + names +
                              "), which saving would lose",
                          0);
    }
    QSAbstractSingleton<QSDocumentFormat>::The().Save(*this, file);
}

void QSRozavDocument::ReadXMLFile(const QSFile& file) {
    try {
        QSAbstractSingleton<QSDocumentFormat>::The().Read(*this, file);
    } catch (...) {
        // The read may have stopped halfway, so what it left is removed before the caller gets the
        // same exception.
        Clear();
        throw;
    }
}

void QSRozavDocument::Clear() {
    mText->Editing().RemoveText(QSDocumentRangeSpec());
    mUserData.Clear();
    mKeptSections.Clear();
    mUnreadContent.clear();
}

std::shared_ptr<QSSaveAsFormatImp> QSRozavDocument::GetSaveAsFormat(const std::string& name) {
    QSSaveAsFormatProvider* provider = QSAbstractSingleton<QSSaveAsFormatProvider>::Instance();
    return provider ? provider->GetSaveAsFormat(*this, name) : nullptr;
}

std::vector<std::string> QSRozavDocument::GetExportFormatNames() {
    QSSaveAsFormatProvider* provider = QSAbstractSingleton<QSSaveAsFormatProvider>::Instance();
    return provider ? provider->GetFormatNames(*this) : std::vector<std::string>();
}

std::vector<std::string> QSRozavDocument::GetExportFormatExtensions() {
    QSSaveAsFormatProvider* provider = QSAbstractSingleton<QSSaveAsFormatProvider>::Instance();
    return provider ? provider->GetFormatExtensions(*this) : std::vector<std::string>();
}

namespace {
// Shows a text in speed view in pages while it lives: the pages a preview shows and counts are
// those it prints.
class StShownInPages {
public:
    // The view is noted once, so a text already in pages is switched neither now nor at the end.
    explicit StShownInPages(QSMultiPageText& text) : mText(text), mWasSpeed(text.IsSpeedView()) {
        if (mWasSpeed)
            mText.SetPageView();
    }
    ~StShownInPages() {
        if (mWasSpeed)
            mText.SetSpeedView();
    }
    // A copy's destructor would put the text back into speed view while the first object still
    // needs the pages.
    StShownInPages(const StShownInPages&) = delete;
    StShownInPages& operator=(const StShownInPages&) = delete;

private:
    QSMultiPageText& mText;
    bool mWasSpeed;
};
} // namespace

QSMultiPageText* QSRozavDocument::GetText() const {
    return dynamic_cast<QSMultiPageText*>(mText.get());
}

int QSRozavDocument::GetPageCount() {
    QSMultiPageText* text = GetText();
    if (!text)
        return 0;
    const StShownInPages pages(*text);
    return text->Pages().GetPageCount(true);
}

int QSRozavDocument::ClampPageIndex(int index) {
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With 5 pages, index 9 becomes 4.
    return std::clamp(index, 0, std::max(GetPageCount() - 1, 0));
}

int QSRozavDocument::ParsePageNumber(const std::string& text) {
    QSMultiPageText* paged = GetText();
    if (!paged)
        return -1;
    const int page = paged->ParsePageNumber(text);
    return page >= 0 && page < GetPageCount() ? page : -1;
}

int QSRozavDocument::GetSelectionPage() {
    QSMultiPageText* text = GetText();
    if (!text)
        return 0;
    const StShownInPages pages(*text);
    // A position that lies on no page gives a negative number, which becomes page 0.
    return std::max(text->Pages().GetPageAt(QSPositionSpec(text->GetSelection().start), true), 0);
}

void QSRozavDocument::DrawPage(QSPrintContext& context, int page) {
    QSMultiPageText* text = GetText();
    if (!text)
        return;
    const StShownInPages pages(*text);
    // Checked after the switch to page view, so that the page is tested against the same layout it
    // is drawn from.
    if (page < 0 || page >= text->Pages().GetPageCount(true))
        return;
    QSAbstractSingleton<QSDocumentPageDrawer>::The().DrawPage(*text, context, page);
}
