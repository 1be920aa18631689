/*
 * Searches UTF-8 text with ICU regular expressions and keeps one compiled expression between
 * calls. Matches recompiles when the filter changes, attaches the expression to the caller's
 * bytes, searches, and detaches it again. Since a search changes that shared expression, one
 * object must not be used from two threads at once.
 */
#include "navigator/tables/QSRangeFilter.h"

#include <unicode/uregex.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <vector>

namespace {

// In steps of the match engine, a few milliseconds at most on any text of a row.
constexpr int32_t kTimeLimit = 20;

std::vector<UChar> ToUTF16(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // This first call only measures. With no room to write, it leaves an overflow error in status
    // for any non-empty text, and ICU functions do nothing when entered with an error, hence the
    // reset before the second call.
    u_strFromUTF8Lenient(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()),
                         &status);
    std::vector<UChar> units(static_cast<std::size_t>(length) + 1, 0);
    status = U_ZERO_ERROR;
    u_strFromUTF8Lenient(units.data(), length + 1, &length, text.data(),
                         static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        units.assign(1, 0);
    else
        units.resize(static_cast<std::size_t>(length));
    return units;
}

URegularExpression* Open(const std::vector<UChar>& pattern, uint32_t flags) {
    UErrorCode status = U_ZERO_ERROR;
    URegularExpression* expression = uregex_open(
        pattern.data(), static_cast<int32_t>(pattern.size()), flags, nullptr, &status);
    if (U_FAILURE(status)) {
        uregex_close(expression);
        return nullptr;
    }
    // Stops patterns such as (a+)+b, whose backtracking can grow exponentially, from blocking the
    // search.
    uregex_setTimeLimit(expression, kTimeLimit, &status);
    return expression;
}

} // namespace

void QSRangeFilter::Closer::operator()(URegularExpression* expression) const {
    uregex_close(expression);
}

QSRangeFilter::QSRangeFilter() = default;
QSRangeFilter::~QSRangeFilter() = default;

void QSRangeFilter::Compile(const std::string& filter) {
    mFilter = filter;
    const std::vector<UChar> pattern = ToUTF16(filter);
    mExpression.reset(Open(pattern, UREGEX_CASE_INSENSITIVE));
    // Set before the literal attempt, so it records the first outcome: "(ann" has an unclosed
    // bracket, gives false, and is then searched as plain text.
    mIsPattern = mExpression != nullptr;
    if (!mExpression)
        mExpression.reset(Open(pattern, UREGEX_CASE_INSENSITIVE | UREGEX_LITERAL));
}

bool QSRangeFilter::Matches(const std::string& filter, const std::string& text) {
    if (filter.empty())
        return true;
    if (!mExpression || filter != mFilter)
        Compile(filter);
    if (!mExpression)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // The UText refers to the bytes of text without copying them.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        utext_close(utext);
        return false;
    }
    uregex_setUText(mExpression.get(), utext, &status);
    const bool found = U_SUCCESS(status) && uregex_find(mExpression.get(), 0, &status);
    // A search stopped by the time limit reports it through status, so status is tested again
    // after the find.
    const bool matched = found && U_SUCCESS(status);
    // The expression must not keep the text it no longer owns.
    UErrorCode reset = U_ZERO_ERROR;
    // Static because uregex_setText keeps the pointer rather than a copy, so the buffer must
    // outlive the expression.
    static const UChar kEmpty[1] = {0};
    uregex_setText(mExpression.get(), kEmpty, 0, &reset);
    utext_close(utext);
    return matched;
}
