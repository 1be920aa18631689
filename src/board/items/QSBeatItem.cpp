/*
 * Sets up, measures and draws the beat card. Initialize fills the map of control specs inherited
 * from QSItem, keyed by attribute name, and UpdateLayout later gives each shown control its
 * rectangle from the card's size and the measured widths of the goal texts. The two goal
 * formatters turn attribute values into those texts, so the same functions decide what is shown
 * and how much room it gets. The layout is lazy: whatever changes the size or the specs must
 * invalidate it, and the drawing and spec accessors bring it up to date first.
 */
#include "board/items/QSBeatItem.h"

#include "board/items/QSCardColors.h"
#include "board/model/QSDisplayBoard.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <cmath>

using namespace QSListItemKeys;

namespace {

const QSFontSpec& ContentFont() {
    static const QSFontSpec font("Arial", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0,
                                 0, 0);
    return font;
}

QSFontSpec ArialFont(int size, uint64_t style) {
    QSFontSpec font("Arial", size, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(style);
    return font;
}

// Text is measured on an offscreen context made for the layout when it first has text to
// measure (the graphics factory's context may not outlive it); without one, texts measure 0 wide.
int TextWidth(std::unique_ptr<QSGraphics>& measure, const std::string& text,
              const QSFontSpec& font) {
    if (text.empty())
        return 0;
    // The caller owns the context through the reference, so the second text measured in one layout
    // reuses the first one's.
    if (measure == nullptr)
        measure = QSGraphics::CreateOffscreen();
    return measure != nullptr ? measure->GetTextExtent(text, font).width : 0;
}

// The pointer leads into the value itself, so the caller has to hold its shared pointer for as
// long as it reads the number. Null stands for a missing value or one of another type.
const double* DoubleOf(const std::shared_ptr<QSValueBase>& value) {
    const auto* number = dynamic_cast<const QSAttributeValue<double>*>(value.get());
    return number != nullptr ? &number->GetValue() : nullptr;
}

} // namespace

// During construction the virtual calls resolve to this class, including GetTitlePlaceholder
// inside Initialize. A derived card that overrides either has to run its own Initialize from its
// own constructor.
QSBeatItem::QSBeatItem() : QSItem(kItemType) {
    Initialize();
}

void QSBeatItem::Initialize() {
    auto store = [this](const std::string& key, int type, uint64_t id, bool firstFocus,
                        bool truncate, const std::string& placeholder, const QSFontSpec& font,
                        int alignment) {
        // Looking up by key creates the spec the first time and overwrites it on a later call,
        // which also clears the old width and formatter.
        QSAttributeControlSpec& spec = mControlSpecs[key];
        spec.mControlType = type;
        spec.mRect = {0, 0, 0, 0};
        spec.mEditControlID = id;
        spec.mFormatter = nullptr;
        spec.mWantsFirstFocus = firstFocus;
        spec.mTruncateWhenIdle = truncate;
        spec.mPlaceholder = QSString(placeholder);
        spec.mFont = font;
        spec.mAlignment = alignment;
    };
    QSFontSpec title = QSFontSpec::DefaultGuiFont;
    title.SetStyle(QSFontSpec::kBold);
    const QSFontSpec plain = QSAttributeControlSpec().mFont;
    store(kTitle.GetName(), QSAttributeControlSpec::kTextField, 0, true, true,
          GetTitlePlaceholder(), title, QSAttributeControlSpec::kAlignLeft);
    store(kPageGoal.GetName(), QSAttributeControlSpec::kLabel, 1, false, false, "",
          ArialFont(8, QSFontSpec::kItalic), QSAttributeControlSpec::kAlignRight);
    // Set after store, which clears the formatter.
    mControlSpecs[kPageGoal.GetName()].mFormatter = &QSBeatItem::FormatGoalLabel;
    store(kContent.GetName(), QSAttributeControlSpec::kRichText, 2, false, false, "Body",
          ContentFont(), QSAttributeControlSpec::kAlignLeft);
    store(kColor.GetName(), QSAttributeControlSpec::kNoControl, 3, false, false, "", plain,
          QSAttributeControlSpec::kAlignLeft);
    store(kGoalLength.GetName(), QSAttributeControlSpec::kLabel, 4, false, false, "",
          ArialFont(12, QSFontSpec::kItalic), QSAttributeControlSpec::kAlignRight);
    store(kIsSelected.GetName(), QSAttributeControlSpec::kNoControl, 5, false, false, "", plain,
          QSAttributeControlSpec::kAlignLeft);
    // Needed when Initialize runs again on a card already laid out, since UpdateLayout returns at
    // once while the layout is valid.
    InvalidateLayout();
    UpdateLayout();
}

void QSBeatItem::UpdateLayout() {
    if (IsLayoutValid())
        return;
    int goalLength = 0;
    int pageGoal = 0;
    if (mListItem != nullptr) {
        QSAttributeControlSpec& length = mControlSpecs[kGoalLength.GetName()];
        // The range needs two values but a formatter receives one, so the page goal is captured
        // here, weakly, and the length arrives as the argument. This waits for a list item, which
        // the constructor does not have yet.
        if (!length.mFormatter) {
            const std::weak_ptr<QSValueBase> goal = mListItem->GetSharedValue(kPageGoal);
            length.mFormatter = [goal](std::weak_ptr<QSValueBase> value) {
                return FormatGoalRange(goal, value);
            };
        }
        std::unique_ptr<QSGraphics> context;
        auto measure = [this, &context](const QSKeyBase& key, int& width) {
            const auto found = mControlSpecs.find(key.GetName());
            if (found == mControlSpecs.end())
                return;
            QSAttributeControlSpec& spec = found->second;
            const std::string text =
                spec.mFormatter ? spec.mFormatter(mListItem->GetSharedValue(key)) : std::string();
            // The width never shrinks from one measuring to the next: a text 40 wide stores 42,
            // and a later one 30 wide leaves it at 42. An empty text still takes 2.
            spec.mRect.width = std::max(spec.mRect.width, TextWidth(context, text, spec.mFont) + 2);
            width = spec.mRect.width;
        };
        measure(kPageGoal, pageGoal);
        measure(kGoalLength, goalLength);
    }
    const QSGenericRect<int>& rect = GetRect();
    const int w = rect.width;
    const int h = rect.height;
    // The top row is packed from the right edge. With a card 240 wide, a goal label of 32 and a
    // range of 50, the range starts at 180, the label at 148, and the title runs from 10 to 146.
    mControlSpecs[kTitle.GetName()].mRect = {10, 10, w - 10 - goalLength - pageGoal - 12, 18};
    mControlSpecs[kPageGoal.GetName()].mRect = {w - 10 - goalLength - pageGoal, 9, pageGoal, 16};
    mControlSpecs[kGoalLength.GetName()].mRect = {w - 10 - goalLength, 9, goalLength, 16};
    mControlSpecs[kContent.GetName()].mRect = {13, 34, w - 23, h - 44};
    MarkLayoutValid();
}

// The reference is to the card's own map, so a later layout changes the rectangles the caller
// sees.
const QSItem::ControlSpecs& QSBeatItem::GetControlSpecs() {
    UpdateLayout();
    return mControlSpecs;
}

void QSBeatItem::DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    UpdateLayout();
    if (mListItem == nullptr)
        return;
    const QSGenericRect<int> band(rect.x + 3, rect.y + 3, rect.width - 6, rect.height - 6);
    // The colour band goes first so that the border is stroked over it.
    graphics.DrawRect(band, QSPen(5, 5, GetBackgroundColor(), QSPen::kSolid), kHollowBrush);
    const int width = GetBorderWidth();
    graphics.DrawRect(rect, QSPen(width, width, GetBorderColor(), QSPen::kSolid), kHollowBrush);
}

int QSBeatItem::GetBorderWidth() const {
    // The condition groups as selected or highlighted, so either one gives the thick border.
    return IsSelected() || IsHighlighted() ? 3 : 1;
}

// The delegate's colour wins even over the selection's blue. Otherwise the border is a darker
// shade of the card: a component of 65535 becomes 49344.
QSColor QSBeatItem::GetBorderColor() const {
    const std::shared_ptr<QSDisplayDataDelegate> delegate = GetDelegate();
    if (delegate && delegate->GetItemBorderColor)
        return delegate->GetItemBorderColor(*this);
    if (IsSelected())
        return QSCardColors::kSelectionBlue;
    return QSCardColors::Shaded(GetBackgroundColor(), QSCardColors::kBorderShade);
}

std::string QSBeatItem::FormatGoalLabel(const std::weak_ptr<QSValueBase>& pageGoal) {
    static const std::string kLabel = "Goal: ";
    return FormatPagePosition(pageGoal).empty() ? std::string() : kLabel;
}

std::string QSBeatItem::FormatGoalRange(const std::weak_ptr<QSValueBase>& pageGoal,
                                        const std::weak_ptr<QSValueBase>& goalLength) {
    static const std::string kDash = " - ";
    const std::shared_ptr<QSValueBase> goalValue = pageGoal.lock();
    const std::shared_ptr<QSValueBase> lengthValue = goalLength.lock();
    // The locked pointers above keep both values alive while these raw pointers are read.
    const double* goal = DoubleOf(goalValue);
    const double* length = DoubleOf(lengthValue);
    // Written as a negated comparison so that a goal that is not a number is refused along with
    // negative ones.
    if (goal == nullptr || length == nullptr || !(*goal >= 0.0) || *goal >= 9999.0)
        return {};
    // A goal of 3.5 with length 1 ends at 4.5; with length 0 it ends at 3.625. A length that is
    // not a number also falls back to 0.125, because max keeps its first argument when the
    // comparison fails.
    const double end = *goal + std::max(0.125, *length);
    if (!(end >= 0.0))
        return {};
    return FormatPagePosition(*goal) + kDash + FormatPagePosition(end);
}

std::shared_ptr<QSItem> QSBeatItem::FindLinkedItem(const QSItem& from, const QSUUID& id) {
    const std::shared_ptr<QSDisplayBoard> board = from.GetDisplayBoard();
    return board != nullptr ? board->FindItem(id) : nullptr;
}
