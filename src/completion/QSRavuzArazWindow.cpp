/*
 * Keeps the list's entries and its one selected row, turns keys into a selection or a choice, and
 * works out the window's size and place. Arrow keys and hot letters go through SelectRow, which
 * bounds the row and notifies the platform half; the choice itself is handed to the manager, which
 * is passed no row. Show and Hide work as a pair around the pause of the text processors, and Hide
 * also hands the window's frame back to the manager.
 */
#include "completion/QSRavuzArazWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/processors/QSTextProcessor.h"
#include "script/text/QSSPText.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char16_t kDownArrowCharacter = 0x1F;
constexpr char16_t kUpArrowCharacter = 0x1E;
constexpr char16_t kReturnCharacter = 13;

// The four-iterator form of std::equal compares the lengths too, so a list that merely begins like
// the other counts as different. Names ignore case, hot letters do not.
bool SameEntries(const std::vector<QSRavuzArazListItem>& a,
                 const std::vector<QSRavuzArazListItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QSRavuzArazListItem& x, const QSRavuzArazListItem& y) {
                          return x.mHotLetter == y.mHotLetter &&
                                 QSStringUtils::EqualsNoCase(x.GetName(), y.GetName());
                      });
}

} // namespace

// With three rows, down from row 2 gives 0 and up from row 0 gives 2. With none selected (-1),
// down gives the first row and up the last. Return reaches the manager even when the list is
// empty.
bool QSRavuzArazWindow::HandleNavigationKey(const QSKey& key) {
    const int count = static_cast<int>(mItems.size());
    const char16_t character = key.GetCharacter();
    if (character == kDownArrowCharacter && count > 0)
        SelectRow(mSelectedRow + 1 >= count ? 0 : mSelectedRow + 1);
    else if (character == kUpArrowCharacter && count > 0)
        SelectRow(mSelectedRow <= 0 ? count - 1 : mSelectedRow - 1);
    else if (character == kReturnCharacter)
        mMgr.ChooseListItem(false);
    return true;
}

void QSRavuzArazWindow::SetItems(const std::vector<QSRavuzArazListItem>& items) {
    // Returning here keeps the selected row when the same candidates are set again.
    if (SameEntries(items, mItems))
        return;
    mItems = items;
    // The old row number means nothing in the new list, so it is cleared before the platform half
    // hears of the entries. SelectionChanged is not called, so ItemsChanged has to account for the
    // lost selection as well.
    mSelectedRow = -1;
    ItemsChanged();
}

void QSRavuzArazWindow::SelectRow(int row) {
    mSelectedRow = row >= 0 && row < static_cast<int>(mItems.size()) ? row : -1;
    SelectionChanged();
}

QSRavuzArazListItem QSRavuzArazWindow::GetSelectedItem() const {
    if (mSelectedRow < 0 || mSelectedRow >= static_cast<int>(mItems.size()))
        return QSRavuzArazListItem();
    return mItems[static_cast<size_t>(mSelectedRow)];
}

void QSRavuzArazWindow::Show(const std::string& title, bool autoSize) {
    mAutoSize = autoSize;
    mTitle = title;
    QSTextProcessor::SetRunning(false);
    mVisible = true;
    PlatformShow(title);
}

void QSRavuzArazWindow::Hide() {
    if (!mVisible)
        return;
    // A speech's texts are listed at the speech: the place the writer keeps for the lists stays.
    if (mMgr.GetState() != QSRavuzArazMgr::kAlternates) {
        // The frame is read before PlatformHide, while the window is still up. The manager gets
        // the rectangle even when there is no preferences factory to write it through.
        mMgr.mWindowRect = GetFrame();
        if (QSAbstractSingleton<QSPreferencesFactory>::Instance())
            mMgr.WritePreferences();
    }
    PlatformHide();
    mVisible = false;
    // The kind lasts for one showing: a numbered list has to call SetKind again after each Hide.
    mKind = kPlainList;
    QSTextProcessor::SetRunning(true);
}

bool QSRavuzArazWindow::HandleKeyEvent(const QSKeyEvent& event) {
    if (!mVisible || event.GetKey().GetKeyCode() != QSKeyMap::kPlainCharacter)
        return false;
    return SelectByLetter(event.GetKey().GetCharacter());
}

bool QSRavuzArazWindow::SelectByLetter(char16_t letter) {
    // Only 7-bit characters can match, which also keeps the narrowing to char below lossless. Case
    // is ignored: 'b' picks an entry whose hot letter is 'B', and the first such row wins.
    if (letter == 0 || letter > 0x7F)
        return false;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (size_t row = 0; row < mItems.size(); ++row) {
        const char hot = mItems[row].mHotLetter;
        if (hot == 0 || std::toupper(static_cast<unsigned char>(hot)) != upper)
            continue;
        SelectRow(static_cast<int>(row));
        TrackAnalyticsEvent(QSUsageEvents::kEventChoseLetter,
                            QSUsageEvents::kCategoryElementChooserPopup, "");
        // The row must be selected first, because this call names none. A letter passes true where
        // Return passes false. The loop ends right after, so it does not touch the entries again
        // once the manager has acted.
        mMgr.ChooseListItem(true);
        return true;
    }
    return false;
}

void QSRavuzArazWindow::SelectByName(const std::string& name) {
    for (size_t row = 0; row < mItems.size(); ++row) {
        if (mItems[row].GetName() == name) {
            SelectRow(static_cast<int>(row));
            return;
        }
    }
    // On an empty list SelectRow turns this 0 into -1, so nothing is selected.
    SelectRow(0);
}

std::string QSRavuzArazWindow::RowText(const QSRavuzArazListItem& item) {
    if (item.mHotLetter == 0)
        return item.GetName();
    return std::string("[") + item.mHotLetter + "] " + item.GetName();
}

// Two entries give 3 rows, five give 5 and forty give 18.
int QSRavuzArazWindow::VisibleRows(int entries) {
    if (entries <= 2)
        return kFewestRows;
    return std::min(entries, kMostRows);
}

QSGenericPoint<int> QSRavuzArazWindow::PlaceAt(const QSGenericPoint<int>& point, int height,
                                               const QSGenericRect<int>& screen) {
    // The gaps leave room for the window's frame and the caret's line.
    constexpr int kGapBelow = 16;
    constexpr int kGapAbove = 32 + 8;
    // On a screen 800 high starting at 0, a window 200 high at y 500 stays, as 716 is below 800.
    // At y 600 the sum is 816, so it moves up to 600 - 200 - 40 = 360.
    if (point.y + height + kGapBelow < screen.y + screen.height)
        return point;
    return QSGenericPoint<int>(point.x, point.y - height - kGapAbove);
}

QSGenericRect<int> QSRavuzArazWindow::ClampToScreen(const QSGenericRect<int>& rect,
                                                    const QSGenericRect<int>& screen,
                                                    int minWidth, int rowHeight) {
    // The size is settled before the position, whose limits depend on it. The inner std::max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    const int width = std::clamp(rect.width, minWidth, std::max(minWidth, screen.width));
    const int height = std::clamp(rect.height, rowHeight, std::max(rowHeight, screen.height));
    // The sums are 64-bit so that extreme stored coordinates cannot overflow. On a screen 1000
    // wide from 0, a 300 wide window stored at x 950 moves to 700. If the window is wider than the
    // screen, the left edge wins.
    const int64_t right = static_cast<int64_t>(screen.x) + screen.width - width;
    const int64_t bottom = static_cast<int64_t>(screen.y) + screen.height - height;
    const int x = static_cast<int>(
        std::clamp<int64_t>(rect.x, screen.x, std::max<int64_t>(screen.x, right)));
    const int y = static_cast<int>(
        std::clamp<int64_t>(rect.y, screen.y, std::max<int64_t>(screen.y, bottom)));
    return QSGenericRect<int>(x, y, width, height);
}

QSSPText* QSRavuzArazWindow::GetActiveScriptText() const {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    return script != nullptr ? script->GetSPText().get() : nullptr;
}

double QSRavuzArazWindow::GetFontSize() const {
    if (mKind == kPlainList)
        return kFontSize;
    QSSPText* text = GetActiveScriptText();
    // The scale is in thousandths; a text shown at no size keeps the plain size.
    const int scale = text != nullptr ? text->GetScaling() : 0;
    // A scale of 1500 gives 13 * 1500 / 1000 = 19.5.
    return scale > 0 ? kFontSize * scale / 1000.0 : kFontSize;
}
