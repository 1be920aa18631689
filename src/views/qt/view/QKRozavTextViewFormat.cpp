// The text view's Format menu: fonts, sizes, styles, alignment, spacing, leading, space before,
// colours and highlights, case, page breaks and the invisibles, each run on a command handler
// over the pane's selection (as is Edit ▸ Insert Image…), and the updates that enable, check
// and title their items.
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSColorMenuMgr.h"
#include "editing/commands/QSTextPaneCommandHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/widgets/QKColorPanel.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QToolButton>

#include <charconv>
#include <optional>

namespace {

using Handler = QSTextPaneCommandHandler;

// The undo action of a font chosen from the font menu.
constexpr int32_t kSetFontAction = 5;

// The Format menu's item tags.
enum : int32_t {
    // The values only need to differ from one another: updateFormatCommand tries the alignment,
    // spacing, leading and style tables before its own switch, so a tag listed twice would be
    // answered by the first table that knows it.
    kPlainTag = 401,
    kBoldTag = 402,
    kItalicTag = 403,
    kUnderlineTag = 404,
    kAlignLeftTag = 412,
    kAlignCenterTag = 413,
    kAlignRightTag = 414,
    kAlignFullTag = 415,
    kInvisiblesTag = 1102,
    kSelectionTag = 1405,
    kPageBreakTag = 1413,
    kHighlighterTag = 1464,
    kHiddenTextTag = 1470,
    kSizeTag = 1800,
    kFontDialogTag = 1801,
    kSizeMenuTag = 50011,
    kSingleSpaceTag = 2000,
    kDoubleSpaceTag = 2001,
    kOneAndOneHalfSpaceTag = 2003,
    kOtherSpaceBeforeTag = 2101,
    kVeryTightLeadingTag = 2615,
    kTightLeadingTag = 2616,
    kRegularLeadingTag = 2617,
    kLooseLeadingTag = 2618,
    kTextColorTag = 5006,
    kTextColorMenuTag = 50061,
    kDualDialogueTag = 5009,
    kHighlightTag = 5010,
    kHighlightMenuTag = 50101,
    kFontNameTag = 50001,
    kSpaceBeforeTag = 50051,
    kCustomTextColorTag = 50062,
    kCustomHighlightTag = 50103,
    kHighlighterColorTag = 0x48744E6F, // 'HtNo'
};

// The style flag of a style item's tag; none for any other tag.
std::optional<uint64_t> StyleFlagOfTag(int32_t tag) {
    // Plain answers a present 0, which is not the same as no answer, so callers must test the
    // optional and not its number. Tag 401 gives 0 and setStyle goes on to toggle it; tag 405
    // gives nullopt and setStyle returns.
    switch (tag) {
    case kPlainTag:
        return 0;
    case kBoldTag:
        return 0x1;
    case kItalicTag:
        return 0x2;
    case kUnderlineTag:
        return 0x4;
    // From here the flags skip some bits (1902 gives 0x200, 1903 gives 0x800), so a flag can't be
    // worked out by shifting from the tag; a new style needs its own row.
    case 1900:
        return 0x80;
    case 1901:
        return 0x100;
    case 1902:
        return 0x200;
    case 1903:
        return 0x800;
    case 1904:
        return 0x1000;
    case 1905:
        return 0x2000;
    case 1906:
        return 0x8000;
    case 1907:
        return 0x10000;
    case 1908:
        return 0x20000;
    default:
        return std::nullopt;
    }
}

// Used when an item is updated. changeAlignment has its own switch over the same four tags, so an
// alignment added here needs a case there too.
std::optional<int32_t> AlignmentOfTag(int32_t tag) {
    switch (tag) {
    case kAlignLeftTag:
        return QSParagraphSpec::kAlignLeft;
    case kAlignCenterTag:
        return QSParagraphSpec::kAlignCenter;
    case kAlignRightTag:
        return QSParagraphSpec::kAlignRight;
    case kAlignFullTag:
        return QSParagraphSpec::kAlignFull;
    default:
        return std::nullopt;
    }
}

// The tags are not contiguous: 2002 lies between double and one-and-a-half spacing but has no row,
// so it gives nullopt like any foreign tag.
std::optional<int32_t> SpacingOfTag(int32_t tag) {
    switch (tag) {
    case kSingleSpaceTag:
        return QSParagraphSpec::kSingleSpacing;
    case kDoubleSpaceTag:
        return QSParagraphSpec::kDoubleSpacing;
    case kOneAndOneHalfSpaceTag:
        return QSParagraphSpec::kOneAndAHalfSpacing;
    default:
        return std::nullopt;
    }
}

std::optional<int32_t> LeadingOfTag(int32_t tag) {
    switch (tag) {
    case kVeryTightLeadingTag:
        return Handler::kVeryTightLeading;
    case kTightLeadingTag:
        return Handler::kTightLeading;
    case kRegularLeadingTag:
        return Handler::kRegularLeading;
    case kLooseLeadingTag:
        return Handler::kLooseLeading;
    default:
        return std::nullopt;
    }
}

// A menu item's tag, or the tag of the checked segment of a segmented control; 0 for any other
// sender.
int32_t TagOfSender(QObject* sender) {
    // qobject_cast answers null for a null sender, so a call without a sender falls through both
    // tests to 0.
    if (const auto* item = qobject_cast<QAction*>(sender))
        return QKMenuCommandUIObject::TagOf(*item);
    // QButtonGroup reports -1 while no segment is checked. That becomes 0, a tag in none of the
    // tables, so changeAlignment and setStyle do nothing. The ids have to be set to the tags
    // explicitly, since Qt's automatic ids are negative.
    if (const auto* control = qobject_cast<QButtonGroup*>(sender))
        return control->checkedId() == -1 ? 0 : control->checkedId();
    return 0;
}

// A menu item's title as the writer reads it; empty for any other sender.
std::string TitleOfSender(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    if (item == nullptr)
        return std::string();
    // The command object needs a flag to write to; here it is a throwaway, as only the title is
    // read and the item's enabling stays untouched.
    bool enabled = false;
    return QKMenuCommandUIObject(item, &enabled).GetTitle();
}

// The number a title begins with; -1 when it begins with none.
int32_t NumberOfTitle(const std::string& title) {
    // from_chars skips no leading space and stops at the first character that isn't a digit: "12
    // pt" gives 12, "Other" gives -1. A number too large for 32 bits is an error as well and gives
    // -1.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(title.data(), title.data() + title.size(), value);
    return error == std::errc() && end != title.data() ? value : -1;
}

// The text colour "None" stands for black text.
QSColor TextColorOfMenuColor(const QSColor& color) {
    // Applied both when a colour is set and when its item is updated, so the item's check compares
    // with the colour that choosing it would give.
    return color == QSColor::kNone ? QSColor::kBlack : color;
}

// Checked when the selection's colour is none of the menu's colours, black counting as "None".
bool IsCustomColor(const QSColor& color) {
    // The reverse of TextColorOfMenuColor: black is turned back into the menu's default colour
    // before the search, because the index is looked up among the menu's own colours.
    const QSColor shown = color == QSColor::kBlack ? QSColorMenuMgr::GetDefaultColor() : color;
    return QSColorMenuMgr::GetIndexOfColor(shown) == -1;
}

} // namespace

// The operation has run by the time this returns, which is why the callers' lambdas may capture
// their locals and parameters by reference. Keeping the operation for later would leave those
// references dangling.
void QKRozavTextView::runFormatCommand(const std::function<void(Handler&)>& operation) {
    if (!mDisplayPane || !rozavText())
        return;
    // The handler lives for this one command and is built afresh each time, so it works on the
    // text the pane has now.
    Handler handler(*mDisplayPane, mDisplayPane->Lock());
    operation(handler);
    // Comes after the operation so that it draws the finished change; callers need no redraw of
    // their own for what the handler altered.
    mDisplayPane->RedrawChanges();
}

void QKRozavTextView::alignLeft() {
    runFormatCommand([](Handler& h) { h.SetAlignment(QSParagraphSpec::kAlignLeft); });
}

void QKRozavTextView::alignCenter() {
    // Unlike the other alignments, this one focuses the pane first. That happens outside
    // runFormatCommand, so the pane needs its own check here, and it is focused even when it has
    // no text.
    if (mDisplayPane)
        mDisplayPane->Focus();
    runFormatCommand([](Handler& h) { h.SetAlignment(QSParagraphSpec::kAlignCenter); });
}

void QKRozavTextView::alignRight() {
    runFormatCommand([](Handler& h) { h.SetAlignment(QSParagraphSpec::kAlignRight); });
}

void QKRozavTextView::alignFull() {
    runFormatCommand([](Handler& h) { h.SetAlignment(QSParagraphSpec::kAlignFull); });
}

void QKRozavTextView::changeAlignment(QObject* sender) {
    // Goes through the named actions rather than straight to the handler, so that centring from a
    // segmented control focuses the pane just as the menu item does.
    switch (TagOfSender(sender)) {
    case kAlignLeftTag:
        alignLeft();
        break;
    case kAlignCenterTag:
        alignCenter();
        break;
    case kAlignRightTag:
        alignRight();
        break;
    case kAlignFullTag:
        alignFull();
        break;
    default:
        break;
    }
}

void QKRozavTextView::singleSpace() {
    runFormatCommand([](Handler& h) { h.SetSpacing(QSParagraphSpec::kSingleSpacing); });
}

void QKRozavTextView::oneAndOneHalfSpace() {
    runFormatCommand([](Handler& h) { h.SetSpacing(QSParagraphSpec::kOneAndAHalfSpacing); });
}

void QKRozavTextView::doubleSpace() {
    runFormatCommand([](Handler& h) { h.SetSpacing(QSParagraphSpec::kDoubleSpacing); });
}

void QKRozavTextView::veryTightLeading() {
    runFormatCommand([](Handler& h) { h.SetLeading(Handler::kVeryTightLeading); });
}

void QKRozavTextView::tightLeading() {
    runFormatCommand([](Handler& h) { h.SetLeading(Handler::kTightLeading); });
}

void QKRozavTextView::regularLeading() {
    runFormatCommand([](Handler& h) { h.SetLeading(Handler::kRegularLeading); });
}

void QKRozavTextView::looseLeading() {
    runFormatCommand([](Handler& h) { h.SetLeading(Handler::kLooseLeading); });
}

void QKRozavTextView::spaceBefore(QObject* sender) {
    // The amount is the number at the front of the title: "2 lines" gives 2. updateFormatCommand
    // reads it with the same function, so the item's check and its action agree on the number.
    const int32_t lines = NumberOfTitle(TitleOfSender(sender));
    runFormatCommand([lines](Handler& h) { h.SetSpaceBefore(lines); });
}

void QKRozavTextView::spaceBeforeOther() {
    runFormatCommand([](Handler& h) { h.SetOtherSpaceBefore(); });
}

void QKRozavTextView::setStyle(QObject* sender) {
    const std::optional<uint64_t> flag = StyleFlagOfTag(TagOfSender(sender));
    if (!flag)
        return;
    // The operation runs only once runFormatCommand has found a pane and a text, so the lambda
    // uses both without checking again.
    runFormatCommand([this, flag](Handler& h) {
        // The toggle has to come first: the caret's font is refreshed afterwards from the changed
        // state, otherwise the next typed characters would keep the old style.
        h.ToggleStyle(*flag);
        // The caret's font is the one the next typed characters take.
        if (mDisplayPane->Lock()->GetSelection().IsEmpty())
            mDisplayPane->UpdateSelectionFont();
    });
}

void QKRozavTextView::setSize(QObject* sender) {
    const std::string title = TitleOfSender(sender);
    runFormatCommand([&title](Handler& h) { h.SetSizeFromTitle(title); });
}

void QKRozavTextView::setOtherSize() {
    runFormatCommand([](Handler& h) { h.SetOtherSize(); });
}

void QKRozavTextView::performSetFont(QObject* sender) {
    // Works on the text directly instead of through runFormatCommand, so it makes its own checks,
    // opens its own undo step and asks for its own redraw.
    const std::shared_ptr<QSRozavText> text = rozavText();
    const std::string name = TitleOfSender(sender);
    // An empty name also covers a sender that is not a menu item, for which TitleOfSender gives an
    // empty string.
    if (!text || name.empty() || text->IsReadOnly())
        return;
    // Counted after the checks, so a choice that is turned down, for instance on a read-only text,
    // is not counted.
    TrackAnalyticsEvent(QSUsageEvents::kEventFont, "", "");
    {
        // The inner block ends the undo recording before the redraw below, so the step holds the
        // font change and nothing that drawing may do.
        const QSUndoRecordingScope step(*text, kSetFontAction);
        text->SetFontSpec(QSFontDesc::MakeFontName(name), QSRangeSpec(text->GetSelection()), true);
    }
    mDisplayPane->RedrawChanges();
}

void QKRozavTextView::showFontDialog() {
    runFormatCommand([](Handler& h) { h.ShowFontDialog(); });
    // Marks the entire view for the next paint event, beyond the changes runFormatCommand has
    // already drawn.
    setNeedsDisplay();
}

void QKRozavTextView::setTextColor(const QSColor& color) {
    runFormatCommand([&color](Handler& h) { h.SetTextColor(color); });
}

void QKRozavTextView::setColor(QObject* sender) {
    // The title is the colour's name. "None" would otherwise reach the text as no colour; it is
    // turned into black first.
    setTextColor(TextColorOfMenuColor(QSColorMenuMgr::GetColorOfName(TitleOfSender(sender))));
}

void QKRozavTextView::setCustomColor() {
    // Holding the text keeps it alive while the colour panel is open. The choice is then applied
    // through setTextColor, which fetches the pane's text and selection again.
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    // The panel starts from the selection's present text colour; when it answers false, nothing is
    // applied.
    const QSFontDesc font = text->GetFontSpec(QSRangeSpec(text->GetSelection()));
    QSColor chosen;
    if (QKShowColorPanel(font.GetTextColor(), chosen))
        setTextColor(TextColorOfMenuColor(chosen));
}

void QKRozavTextView::setHighlightColor(const QSColor& color) {
    // The colour is stored before the notification goes out, so an observer that asks for the
    // highlighter colour gets the new one. Both steps happen without a text too; the highlight
    // itself needs one.
    QSColorMenuMgr::SetHighlighterColor(color);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kHighlighterColorChanged,
                                                 nullptr);
    runFormatCommand([&color](Handler& h) { h.SetHighlight(color); });
}

void QKRozavTextView::textBackgroundColor(QObject* sender) {
    // Unlike a text colour, "None" is passed on as it is, since black would be a visible
    // highlight.
    setHighlightColor(QSColorMenuMgr::GetColorOfName(TitleOfSender(sender)));
}

void QKRozavTextView::highlightText(QObject* sender) {
    textBackgroundColor(sender);
}

void QKRozavTextView::textCustomBackgroundColor() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    const QSFontDesc font = text->GetFontSpec(QSRangeSpec(text->GetSelection()));
    QSColor chosen;
    // The chosen colour skips the mapping to black and, through setHighlightColor, also becomes
    // the highlighter colour.
    if (QKShowColorPanel(font.GetBackgroundColor(), chosen))
        setHighlightColor(chosen);
}

void QKRozavTextView::toggleCase() {
    runFormatCommand([](Handler& h) { h.ToggleCase(); });
}

void QKRozavTextView::toggleTextInvisibles() {
    runFormatCommand([](Handler& h) { h.ToggleInvisibles(); });
}

void QKRozavTextView::toggleHiddenTextRuns() {
    runFormatCommand([](Handler& h) { h.ToggleHiddenText(); });
}

void QKRozavTextView::insertPageBreak() {
    runFormatCommand([](Handler& h) { h.InsertPageBreak(); });
}

void QKRozavTextView::insertImage() {
    runFormatCommand([](Handler& h) { h.InsertImage(); });
    // Sent after the command has run. runFormatCommand returns nothing, so the count does not
    // depend on how the insertion ended.
    TrackAnalyticsEventInWindow(QSUsageEvents::kEventInsertIn, QSUsageEvents::kCategoryImage);
}

bool QKRozavTextView::updateFormatCommand(QSCommandUIObject& command) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!mDisplayPane || !text)
        return false;
    // Here the handler only answers questions about the selection, so no redraw follows. The local
    // text keeps what it asks about alive until the return.
    Handler handler(*mDisplayPane, text);
    const int32_t tag = command.GetTag();
    // The condition tests whether the tag has an alignment, not whether the alignment is nonzero,
    // so a constant of 0 would be handled as well. The three tables after it work the same way.
    if (const std::optional<int32_t> alignment = AlignmentOfTag(tag)) {
        handler.UpdateAlignment(command, *alignment);
        return true;
    }
    if (const std::optional<int32_t> spacing = SpacingOfTag(tag)) {
        handler.UpdateSpacing(command, *spacing);
        return true;
    }
    if (const std::optional<int32_t> leading = LeadingOfTag(tag)) {
        handler.UpdateLeading(command, *leading);
        return true;
    }
    // Plain, with flag 0, enters this branch too and is updated like the other styles.
    if (const std::optional<uint64_t> flag = StyleFlagOfTag(tag)) {
        handler.UpdateStyle(command, *flag);
        return true;
    }
    switch (tag) {
    case kInvisiblesTag:
        handler.UpdateInvisibles(command);
        return true;
    case kHiddenTextTag:
        handler.UpdateHiddenText(command);
        return true;
    // These items show no state of the selection, so the common update is enough for them.
    case kPageBreakTag:
    case kOtherSpaceBeforeTag:
    case kFontDialogTag:
        handler.UpdateCommon(command);
        return true;
    // Does not depend on the selection, as the highlighter colour can be set without one.
    case kHighlighterTag:
        command.SetEnabled(true);
        return true;
    case kSelectionTag:
        command.SetEnabled(!text->GetSelection().IsEmpty());
        return true;
    // The items for different amounts share one tag and are told apart by the number in their
    // titles.
    case kSpaceBeforeTag:
        handler.UpdateSpaceBefore(command, NumberOfTitle(command.GetTitle()));
        return true;
    case kSizeTag:
    case kSizeMenuTag:
        handler.UpdateSize(command);
        return true;
    case kTextColorTag:
    case kTextColorMenuTag:
        // Uses the same mapping as setColor, so "None" is compared with the selection as black.
        handler.UpdateTextColor(
            command, TextColorOfMenuColor(QSColorMenuMgr::GetColorOfName(command.GetTitle())));
        return true;
    case kHighlightTag:
    case kHighlightMenuTag:
        handler.UpdateHighlight(command, QSColorMenuMgr::GetColorOfName(command.GetTitle()));
        return true;
    case kCustomTextColorTag:
    case kCustomHighlightTag: {
        // The common update runs first, and the check is added to its result. A colour the font
        // description marks as not valid leaves the item unchecked, without looking at the colour
        // itself.
        handler.UpdateCommon(command);
        const QSFontDesc font = text->GetFontSpec(QSRangeSpec(text->GetSelection()));
        command.SetChecked(tag == kCustomTextColorTag
                               ? font.IsTextColorValid() && IsCustomColor(font.GetTextColor())
                               : font.IsBackgroundColorValid() &&
                                     IsCustomColor(font.GetBackgroundColor()));
        return true;
    }
    case kFontNameTag:
        handler.UpdateFontName(command);
        return true;
    // The check follows the stored highlighter colour, not the selection, so it moves when
    // setHighlightColor is called even if no text was highlighted.
    case kHighlighterColorTag:
        command.SetEnabled(true);
        command.SetChecked(QSColorMenuMgr::GetColorOfName(command.GetTitle()) ==
                           QSColorMenuMgr::GetHighlighterColor());
        return true;
    case kDualDialogueTag:
        updateDualDialogueCommand(command);
        return true;
    // A tag from none of the tables is left to the caller, with the command untouched.
    default:
        return false;
    }
}

void QKRozavTextView::updateDualDialogueCommand(QSCommandUIObject& command) {
    // The raw pointer does not keep the text alive; updateFormatCommand holds a shared pointer to
    // it throughout this call, and another caller has to do likewise.
    auto* script = dynamic_cast<QSSPText*>(rozavText().get());
    // For a text that is not a script the item is disabled and the button keeps its last tooltip.
    if (script == nullptr) {
        command.SetEnabled(false);
        return;
    }
    // Only the start of the selection is asked about, so a longer selection is judged by where it
    // begins.
    command.SetEnabled(script->DualDialogues().CanToggleDualDialogueAt(
        QSPositionSpec(script->GetSelection().start), true));
    // The window's dual-dialogue button says which of the two it would do.
    const QString tip = script->DualDialogues().GetOpenDualDialogueRange().IsEmpty()
                            ? QStringLiteral("Dual/Undual Dialogue")
                            : QStringLiteral("Undual Dialogue");
    // The toolbar's buttons only, not every action of the window's menus.
    for (QToolButton* button : window()->findChildren<QToolButton*>()) {
        QAction* shown = button->defaultAction();
        // A button may have no default action, hence the null test. An action without the tag
        // property reads as 0 and can't match 5009.
        if (shown != nullptr &&
            shown->property(QKNSWindow::kTagProperty).toInt() == kDualDialogueTag)
            shown->setToolTip(tip);
    }
}
