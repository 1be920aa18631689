// The pages of an engine text: the page of a position, the page count, page numbers and the
// recomputation of the whole layout.
#include "enginetext/text/QSRozavTextPages.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

namespace {

// Makes the engine recompute every line, not only those marked as changed.
constexpr uint64_t kRecomputeAllAttribute = 0x20;

} // namespace

int QSRozavTextPages::GetPageAt(const QSPositionSpec& position, bool layOut) {
    return mText.GetPageOfOffset(mText.ResolvePosition(position), layOut);
}

int QSRozavTextPages::GetPageCount(bool paginate) {
    return mText.GetLaidOutPageCount(paginate);
}

bool QSRozavTextPages::IsPageLaidOut(int page) {
    return mText.IsPageLaidOut(page);
}

void QSRozavTextPages::LayOutTo(int offset) {
    if (mText.mLinkedText)
        mText.mLinkedText->Pages().LayOutTo(offset);
    PgEngineLayoutFrom(mText.GetRozavRef(), offset, false);
}

// Pages are counted from 0 in the code and from 1 for the reader, so page 0 is written "1".
std::string QSRozavText::FormatPageNumber(int page) {
    return std::to_string(page + 1);
}

std::string QSRozavText::FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position) {
    return FormatPageNumber(text.Pages().GetPageAt(position, true));
}

// The reverse of FormatPageNumber: "12" gives page 11, and "0" gives -1, so a caller must be ready
// for a negative page. The subtraction is done in 64 bits and clamped afterwards, because taking 1
// from the smallest int would overflow.
int QSRozavText::ParsePageNumber(const std::string& text) {
    return QSClampToInt(int64_t{QSStringUtils::ToInt(text)} - 1);
}

QSGenericRect<int> QSRozavTextPages::GetPageAreaBounds() {
    rectangle page{};
    PgEngineGetAreaBounds(mText.GetRozavRef(), &page, nullptr);
    return FromRozavRect(page);
}

void QSRozavTextPages::SetVisibleArea(const QSGenericRect<int>& rect) {
    const rectangle visible = ToRozavRect(rect);
    PgEngineSetAreaRects(mText.GetRozavRef(), nullptr, &visible);
}

// Works on the effective record, which need not be the text's own.
int QSRozavText::RecalcAllPages() {
    mem_reference record = GetEffectiveRozavRef();
    const uint64_t attributes = PgEngineGetAttributes(record);
    PgEngineSetAttributes(record, attributes | kRecomputeAllAttribute);
    PgEngineInvalidateAll(record, false, true);
    // The count has to be taken while the recompute attribute is still set, so the saved
    // attributes go back only after it. Attributes of 0x01 become 0x21 for the count and 0x01
    // again afterwards; a record that already had the attribute keeps it.
    const auto pages = static_cast<int>(PgEnginePageCount(record, nullptr));
    PgEngineSetAttributes(record, attributes);
    return pages;
}
