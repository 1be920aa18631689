/*
 * Collects figures in two readings of a text and then answers how a line compares with them.
 * CountLine takes the lines of the first reading and EndFirstReading sums them up.
 * BeginSecondReading clears what the second reading gathers, the line counters then fill mIndents,
 * mWidths and the action and dialogue tallies, and EndSecondReading derives averages and flags
 * from these. mEnabled is set last and gates the look-ups, so during the second reading they give
 * their no-answer value.
 */
#include "formats/import/QSTextImportStatistics.h"

#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportLine.h"
#include "script/elements/QSElement.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>

namespace {
// Lines shorter than this were wrapped by hand.
constexpr int kHardWrapWidth = 91;
// Speeches and action whose longest line is at most this are short.
constexpr int kShortWidth = 70;

bool IsBlank(char16_t c) {
    return u_isUWhiteSpace(c) || !u_isprint(c);
}
} // namespace

void QSTextImportStatistics::CountLine(const std::string& read) {
    ++mLines;
    const std::u16string text = QSStringUtils::ToU16String(read);
    const auto firstPrinted = std::find_if_not(text.begin(), text.end(), IsBlank);
    if (firstPrinted == text.end())
        ++mWhitespaceLines;
    // Four spaces before "INT. HOUSE" make a line of 14 bytes that counts as 10.
    const int leading = static_cast<int>(firstPrinted - text.begin());
    mLongestLine = std::max(mLongestLine, static_cast<int>(read.size()) - leading);
}

void QSTextImportStatistics::EndFirstReading() {
    mHardWrapped = mLongestLine < kHardWrapWidth;
    // A text without lines is no blank text.
    mWhitespacePercentage = mLines == 0 ? 0 : mWhitespaceLines * 100 / mLines;
}

// The results of the first reading stay. mShortDialogue and mShortAction are not reset here;
// EndSecondReading assigns both anew.
void QSTextImportStatistics::BeginSecondReading() {
    mIndents.clear();
    mWidths.clear();
    mCapitalActionLines = 0;
    mOtherActionLines = 0;
    mDialogueAfterBreaks = 0;
    mDialogueWithoutBreaks = 0;
    mCapitalAction = false;
    mDoubleSpacedDialogue = false;
    mEnabled = false;
}

void QSTextImportStatistics::CountAction(const QSTextImportLine& line) {
    ++(line.mAllCaps ? mCapitalActionLines : mOtherActionLines);
}

void QSTextImportStatistics::CountDefinite(const QSTextImportLine& line) {
    const int32_t type = line.mType;
    const bool speech = type == QSElement::kCharacter || type == QSElement::kParenthetical ||
                        type == QSElement::kDialogue;
    // Indent 0 is never entered, so GetTypeOfIndent(0) finds nothing. An entry stands for a pair
    // of indent and type; when one indent carries two types, the pair met first comes first in
    // mIndents and wins the look-up.
    if (line.mIndent != 0 && !line.mInDualDialogue && speech) {
        auto entry = std::find_if(mIndents.begin(), mIndents.end(), [&](const IndentEntry& e) {
            return e.mIndent == line.mIndent && e.mType == type;
        });
        if (entry != mIndents.end())
            ++entry->mCount;
        else
            mIndents.push_back({1, line.mIndent, type});
    }
    const int length = static_cast<int>(QSStringUtils::FromU16String(line.mText).size());
    auto width = std::find_if(mWidths.begin(), mWidths.end(),
                              [&](const WidthEntry& e) { return e.mType == type; });
    if (width == mWidths.end()) {
        // The average stays 0 until EndSecondReading divides the total.
        mWidths.push_back({1, length, length, type, 0});
    } else {
        ++width->mCount;
        width->mTotal += length;
        width->mLongest = std::max(width->mLongest, length);
    }
    if (type == QSElement::kAction)
        CountAction(line);
    if (type == QSElement::kDialogue && !line.mInDualDialogue)
        ++(line.mBreakCount > 0 ? mDialogueAfterBreaks : mDialogueWithoutBreaks);
}

void QSTextImportStatistics::CountAfterSceneHeading(const QSTextImportLine& line) {
    // A line taken for a cue is not counted as action; one in capitals would otherwise push
    // mCapitalAction towards true.
    if (line.mType != QSElement::kCharacter)
        CountAction(line);
}

void QSTextImportStatistics::EndSecondReading() {
    // An entry starts with a count of 1, so the division never meets 0; lengths 30 and 45 average
    // 37.
    for (WidthEntry& entry : mWidths)
        entry.mAverage = entry.mTotal / entry.mCount;
    // A tie leaves either flag false.
    mCapitalAction = mCapitalActionLines > mOtherActionLines;
    mDoubleSpacedDialogue = mDialogueAfterBreaks > mDialogueWithoutBreaks;
    const WidthEntry* dialogue = FindWidth(QSElement::kDialogue);
    const WidthEntry* action = FindWidth(QSElement::kAction);
    mShortDialogue = dialogue != nullptr && dialogue->mLongest <= kShortWidth;
    mShortAction = action != nullptr && action->mLongest <= kShortWidth;
    mEnabled = true;
}

// The pointer goes into mWidths and holds until the vector grows or is cleared.
const QSTextImportStatistics::WidthEntry* QSTextImportStatistics::FindWidth(int32_t type) const {
    const auto entry = std::find_if(mWidths.begin(), mWidths.end(),
                                    [&](const WidthEntry& e) { return e.mType == type; });
    return entry != mWidths.end() ? &*entry : nullptr;
}

int32_t QSTextImportStatistics::GetTypeOfIndent(int indent) const {
    if (!mEnabled)
        return QSTextImportLine::kNoType;
    const auto entry = std::find_if(mIndents.begin(), mIndents.end(),
                                    [&](const IndentEntry& e) { return e.mIndent == indent; });
    return entry != mIndents.end() ? entry->mType : QSTextImportLine::kNoType;
}

int QSTextImportStatistics::GetIndentOfType(int32_t type) const {
    if (!mEnabled)
        return -1;
    const auto entry = std::find_if(mIndents.begin(), mIndents.end(),
                                    [&](const IndentEntry& e) { return e.mType == type; });
    return entry != mIndents.end() ? entry->mIndent : -1;
}

int QSTextImportStatistics::CompareWidth(int length, int32_t type) const {
    if (!mEnabled)
        return -1;
    const bool applies = mHardWrapped || (type == QSElement::kAction && mShortAction) ||
                         (type == QSElement::kDialogue && mShortDialogue);
    const WidthEntry* entry = applies ? FindWidth(type) : nullptr;
    if (entry == nullptr)
        return -1;
    // With an average of 40 and a longest line of 55, a length of 45 gives 0, 30 gives 1, 60 gives
    // 2, and 52 gives -1: well above the average, yet not longer than a line already seen.
    const int difference = std::abs(length - entry->mAverage);
    if (difference < 10)
        return 0;
    if (length < entry->mAverage)
        return 1;
    if (length > entry->mAverage + 9 && length > entry->mLongest)
        return 2;
    return -1;
}
