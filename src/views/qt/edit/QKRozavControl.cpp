/*
 * Implements one text field on a card, editing the text of one of the item's attributes in place.
 * Until it has the focus it hands its clicks to the card, and it takes the focus only when the
 * item is in its editing state. Gaining and losing the focus tell the card, found through the
 * parent widget, that editing began or ended. Painting also carries the selection between the text
 * and the item, and lends the shared text to this field for one pass. Menu and toolbar commands
 * are answered by tag.
 */
#include "views/qt/edit/QKRozavControl.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSContextMenu.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSColorMenuMgr.h"
#include "editing/commands/QSTextPaneCommandHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/edit/QKItemControlHost.h"
#include "views/qt/utils/QKRozavViewObserver.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <charconv>
#include <stdexcept>

namespace range = qs::textinterface::range;

namespace {

using Handler = QSTextPaneCommandHandler;

// The command parameter of a card's field: its clipboard work is a card's.
constexpr int kCardCommandParameter = 3;
// The colour a field is drawn on until its item gives one.
const QSColor kDefaultBackground = QSColor::White();
constexpr const char* kRozavScrapType = "com.quillstone.scrap.rozav";
constexpr const char* kDocumentWillSave = "document will save";
constexpr const char* kHideOutlineTitle = "Hide Outline in Script";
constexpr const char* kShowOutlineTitle = "Show Outline in Script";
// How long an application that a right click activated settles before its menu shows.
constexpr int kActivationDelayMs = 250;
// The number of lines of space before beyond which "Other…" is the checked item.
constexpr int kListedSpaceBefore = 3;

// The first and last tags of a range also serve as index bases in updateCommand, so a range and
// its table must change together: 401 to 404 cover the four entries of kBasicStyles, 1900 to 1908
// the nine of kMoreStyles.
enum : int32_t {
    kPlainTag = 401,
    kUnderlineTag = 404,
    kAlignLeftTag = 412,
    kAlignFullTag = 415,
    kInvisiblesTag = 1102,
    kHighlighterTag = 1464,
    kHiddenTextTag = 1470,
    kSizeTag = 1800,
    kFirstStyleTag = 1900,
    kLastStyleTag = 1908,
    kSingleSpaceTag = 2000,
    kDoubleSpaceTag = 2001,
    kOneAndOneHalfSpaceTag = 2003,
    kOtherSpaceBeforeTag = 2101,
    kVeryTightLeadingTag = 2615,
    kLooseLeadingTag = 2618,
    kTextColorTag = 5006,
    kWritableTag = 5007,
    kHighlightTag = 5010,
    kSelectionTag = 5012,
    kInsertImageTag = 5013,
    kSizeMenuTag = 50011,
    kFontNameTag = 50001,
    kSpaceBeforeTag = 50051,
    kTextColorMenuTag = 50061,
    kCustomTextColorTag = 50062,
    kHighlightMenuTag = 50101,
    kCustomHighlightTag = 50103,
    kNoHighlightTag = 0x48744E6F, // 'HtNo'
};

// The style bits of the style items, in the order of their tags from 401 and from 1900.
constexpr uint64_t kBasicStyles[] = {0, 0x1, 0x2, 0x4};
constexpr uint64_t kMoreStyles[] = {0x80,   0x100,  0x200,   0x800,  0x1000,
                                    0x2000, 0x8000, 0x10000, 0x20000};

// Accepts a value holding a scrap text or a text itself. A null value, a null scrap or another
// type throws; a text value whose text is null returns null instead.
std::shared_ptr<QSRozavText> TextOfValue(const std::shared_ptr<QSValueBase>& value) {
    using ScrapValue = QSAttributeValue<std::shared_ptr<QSSPScrapText>>;
    using TextValue = QSAttributeValue<std::shared_ptr<QSRozavText>>;
    if (auto* scrap = dynamic_cast<ScrapValue*>(value.get()); scrap && scrap->GetValue())
        return scrap->GetValue()->GetSharedText();
    if (auto* text = dynamic_cast<TextValue*>(value.get()))
        return text->GetValue();
    throw std::runtime_error("Unhandled Rozav value.");
}

// Reads the digits at the start of a title: "3 lines" gives 3. A title that starts with no number,
// or with one too large, gives 0.
int32_t NumberOfTitle(const std::string& title) {
    int32_t value = 0;
    std::from_chars(title.data(), title.data() + title.size(), value);
    return value;
}

// A negative index means that the colour menu has no entry for the colour.
bool IsNamedColor(const QSColor& color) {
    return QSColorMenuMgr::GetIndexOfColor(color) >= 0;
}

} // namespace

QKRozavControl::QKRozavControl(const QRect& rect, const std::string& keyName,
                               const std::shared_ptr<QSValueBase>& value,
                               const std::shared_ptr<QSDisplayDataBase>& item, QWidget* parent)
    : QKSceneSummaryEditView(BareView{}, parent), mAttributeKeyName(keyName),
      mAttributeValue(value), mItem(item), mBgColor(kDefaultBackground) {
    setGeometry(rect);
    // The control takes the focus only when it asks for it: on a click of a card being edited.
    setFocusPolicy(Qt::NoFocus);
    // Leaves the field without a text, which is why painting, selection and commands each test for
    // a null text.
    if (!item || !item->GetControlSpec(keyName))
        return;
    setEnableFocusRing(false);
    QKCocoaRozavTextEdit& edit = textEdit();
    edit.SetDrawBorder(false);
    edit.SetInsets(0);
    edit.SetCommandParameter(kCardCommandParameter);
    // The attribute's own text is attached, not a copy, so typing changes the attribute directly.
    edit.AttachSharedText(this, TextOfValue(value), true, true);
    if (value)
        mObserver = std::make_unique<QSAttributeValueChangeNotificationHandler<QKRozavControl>>(
            this, *value);
}

// The observers hold a pointer to this control, so they go first, before any other part of it is
// destroyed.
QKRozavControl::~QKRozavControl() {
    mRozavTextObserver.reset();
    mObserver.reset();
}

// Looked up afresh on each call, so it follows the item; it is empty once the item is gone or no
// longer knows the key.
std::optional<QSItemControlSpec> QKRozavControl::controlSpec() const {
    const std::shared_ptr<QSDisplayDataBase> shown = item();
    return shown ? shown->GetControlSpec(mAttributeKeyName) : std::nullopt;
}

int32_t QKRozavControl::editControlID() const {
    const std::optional<QSItemControlSpec> spec = controlSpec();
    return spec ? spec->editControlID : 0;
}

bool QKRozavControl::isEditable() const {
    const std::optional<QSItemControlSpec> spec = controlSpec();
    // Without a spec the field counts as editable, though it does not ask for the first focus.
    return spec ? spec->editable : true;
}

bool QKRozavControl::wantsFirstFocus() const {
    const std::optional<QSItemControlSpec> spec = controlSpec();
    return spec ? spec->wantsFirstFocus : false;
}

std::shared_ptr<QSRozavText> QKRozavControl::rozavText() const {
    const std::shared_ptr<QSValueBase> value = attributeValue();
    if (!value)
        throw std::runtime_error("Unhandled Rozav value.");
    return TextOfValue(value);
}

void QKRozavControl::initializeRozavText() {
    QKCocoaRozavTextEdit& edit = textEdit();
    const std::shared_ptr<QSRozavText> text = edit.GetRozavTextShared();
    // The initialized flag stays unset here, so the next paint tries again.
    if (!text)
        return;
    text->Selection().SetSelection(QSRangeSpec(0), false);
    edit.SetScrollPosition({0, 0});
    // The control spec's text stands in the field while its attribute is empty; the attribute's
    // own text is never replaced by it.
    if (const std::optional<QSItemControlSpec> spec = controlSpec())
        edit.SetPlaceholder(spec->text);
    mIsRozavTextInitialized = true;
    mRozavTextObserver = std::make_unique<QKRozavUtils::QKRozavViewObserver>(this, text);
}

void QKRozavControl::setSelectionToEnd() {
    if (QSRozavText* text = textEdit().GetRozavText()) {
        const int end = text->GetTextLength();
        text->Selection().SetSelection(QSRangeSpec(end), false);
    }
    update();
}

void QKRozavControl::setSelectionRange(const QSGenericRange<int>& range) {
    // paintEvent passes on whatever selection the item holds, so the value for "none" has to be
    // filtered out here.
    if (range.start == kNoSelection)
        return;
    if (QSRozavText* text = textEdit().GetRozavText())
        text->Selection().SetSelection(QSRangeSpec(range), false);
    update();
}

void QKRozavControl::setSelectionFromPoint(const QPoint& point) {
    if (QSRozavText* text = textEdit().GetRozavText())
        text->Selection().SetSelection(
            QSRangeSpec(text->Geometry().PositionFromPoint({point.x(), point.y()})), false);
    update();
}

void QKRozavControl::prepareUndoForItemControl() {
    // The undo is recorded by the card; in a parent that is not a host, nothing is prepared.
    if (QKItemControlHost* card = host())
        card->prepareUndoForItemControl(*this, textEdit().GetUndoable());
}

// The focus is taken only for an item that allows it and is already in its editing state, so the
// card has to set that state before the field asks for the focus.
bool QKRozavControl::acceptsFirstResponder() const {
    const std::shared_ptr<QSDisplayDataBase> shown = item();
    if (!shown || !shown->CanTakeFocus() || !shown->AcceptsFocus() ||
        (shown->GetStateFlags() & QSDisplayDataBase::kEditingStateFlag) == 0)
        return false;
    if (shown->mListItem != nullptr) {
        const std::shared_ptr<QSListItem> principal = shown->mListItem->GetPrincipal();
        if (principal && principal->HasAttribute(QSListItemKeys::kIsSelected)) {
            const QSAttributeValue<bool>* selected =
                principal->GetAttributeValue(QSListItemKeys::kIsSelected);
            // Only an explicit false refuses the focus. An item with no principal or no selected
            // attribute is not held back.
            if (selected != nullptr && !selected->GetValue())
                return false;
        }
    }
    return isEnabled();
}

bool QKRozavControl::updateCommand(QSCommandUIObject& command) {
    QKCocoaRozavTextEdit& edit = textEdit();
    const std::shared_ptr<QSRozavText> text = edit.GetRozavTextShared();
    if (!text)
        return false;
    // The edit gets the first say; the tags below are tried only for commands it declines.
    if (edit.UpdateCommand(command))
        return true;
    Handler handler(edit, text);
    const int32_t tag = command.GetTag();
    const QSRangeSpec selection(text->GetSelection());
    if (tag >= kPlainTag && tag <= kUnderlineTag) {
        // Tag 402 is index 1, style bit 0x1; tag 401 is index 0, whose value 0 stands for plain.
        handler.UpdateStyle(command, kBasicStyles[tag - kPlainTag]);
        return true;
    }
    if (tag >= kFirstStyleTag && tag <= kLastStyleTag) {
        // Tag 1903 is index 3, style bit 0x800.
        handler.UpdateStyle(command, kMoreStyles[tag - kFirstStyleTag]);
        return true;
    }
    if (tag >= kAlignLeftTag && tag <= kAlignFullTag) {
        // Tags 412 to 415 become alignments 0 to 3.
        handler.UpdateAlignment(command, tag - kAlignLeftTag);
        return true;
    }
    if (tag >= kVeryTightLeadingTag && tag <= kLooseLeadingTag) {
        // Tag 2615 gives kVeryTightLeading and 2618 the value three above it, so the handler's
        // leading constants must stay consecutive and in the order of the tags.
        handler.UpdateLeading(command, Handler::kVeryTightLeading + (tag - kVeryTightLeadingTag));
        return true;
    }
    switch (tag) {
    case kSelectionTag:
        command.SetEnabled(!text->IsReadOnly() && !text->GetSelection().IsEmpty());
        return true;
    case kInvisiblesTag:
        handler.UpdateInvisibles(command);
        return true;
    case kHiddenTextTag: {
        command.SetEnabled(true);
        // The title names what choosing the item will do, so it is the opposite of the present
        // state. A toolbar item shows the state itself through its check mark as well.
        const char* title =
            text->Drawing().ShouldDisplayHiddenText() ? kHideOutlineTitle : kShowOutlineTitle;
        command.SetTitle(title);
        if (command.IsToolbarItem())
            command.SetChecked(text->Drawing().ShouldDisplayHiddenText());
        return true;
    }
    case kSingleSpaceTag:
        handler.UpdateSpacing(command, QSParagraphSpec::kSingleSpacing);
        return true;
    case kDoubleSpaceTag:
        handler.UpdateSpacing(command, QSParagraphSpec::kDoubleSpacing);
        return true;
    case kOneAndOneHalfSpaceTag:
        handler.UpdateSpacing(command, QSParagraphSpec::kOneAndAHalfSpacing);
        return true;
    case kOtherSpaceBeforeTag: {
        handler.UpdateCommon(command);
        const QSParagraphDesc paragraph = text->GetParagraphSpec(selection);
        // Four lines check this item; three do not, as that number has an item of its own. A
        // selection without a valid space before checks it too.
        command.SetChecked(!paragraph.IsSpaceBeforeValid() ||
                           text->Formats().GetSpaceBeforeInLines(selection) > kListedSpaceBefore);
        return true;
    }
    case kSpaceBeforeTag:
        // These items share one tag and differ only in their titles, so the number of lines is
        // read from the title.
        handler.UpdateSpaceBefore(command, NumberOfTitle(command.GetTitle()));
        return true;
    case kSizeTag:
    case kSizeMenuTag:
        handler.UpdateSize(command);
        return true;
    case kHighlighterTag:
        command.SetEnabled(true);
        return true;
    case kTextColorTag:
    case kTextColorMenuTag:
    case kFontNameTag:
        handler.UpdateFontName(command);
        return true;
    case kWritableTag:
        command.SetEnabled(!text->IsReadOnly());
        return true;
    case kHighlightTag:
    case kHighlightMenuTag:
        // The colour comes from the item's title, which therefore has to be a name that the colour
        // menu knows.
        handler.UpdateHighlight(command, QSColorMenuMgr::GetColorOfName(command.GetTitle()));
        return true;
    case kCustomTextColorTag:
    case kCustomHighlightTag: {
        command.SetEnabled(true);
        const QSFontDesc font = text->GetFontSpec(selection);
        // Checked when the selection's colour is not one of the menu's, as no named item can then
        // show the check.
        command.SetChecked(tag == kCustomTextColorTag ? !IsNamedColor(font.GetTextColor())
                                                      : !IsNamedColor(font.GetBackgroundColor()));
        return true;
    }
    case kNoHighlightTag:
        command.SetEnabled(true);
        command.SetChecked(text->GetFontSpec(selection).GetBackgroundColor() ==
                           QSColorMenuMgr::GetDefaultColor());
        return true;
    default:
        // The qualified call goes straight to the display's version; the edit's own has already
        // declined the command above.
        return edit.QSTextDisplay::UpdateCommand(command);
    }
}

bool QKRozavControl::validateUserInterfaceItem(QAction& item) {
    const int32_t tag = QKMenuCommandUIObject::TagOf(item);
    // Paste is decided by the clipboard alone, before the focus test, so it can be enabled while
    // the field lacks the focus.
    if (tag == kQSPasteCommand)
        return QSClipboard::HasData(QSFourCharCode(std::string(kRozavScrapType)),
                                    kQSGeneralClipboard) ||
               QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    if (!hasFocus())
        return false;
    if (tag == kInsertImageTag || tag == kWritableTag)
        return true;
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

QSContextMenuItems QKRozavControl::getContextMenuItems() {
    QSContextMenuItems items = QKSceneSummaryEditView::getContextMenuItems();
    auto separator = std::make_shared<QSContextMenuItem>();
    separator->mTitle = "None";
    separator->mKind = "seperator";
    items.push_back(separator);
    auto insertImage = std::make_shared<QSContextMenuItem>();
    insertImage->mTitle = "Insert Image...";
    // The id is a command tag: finishRightMouseDown passes the chosen item's id to executeCommand.
    insertImage->mCommandId = kInsertImageTag;
    insertImage->mEnabled = true;
    insertImage->mKind = "plain";
    items.push_back(insertImage);
    for (const QSContextMenuItems& more :
         {getSpellCheckerContextMenuItems(), getThesaurusContextMenuItems()})
        items.insert(items.end(), more.begin(), more.end());
    return items;
}

void QKRozavControl::rightMouseDown(const QPoint& globalPoint) {
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        finishRightMouseDown(globalPoint);
        return;
    }
    window()->activateWindow();
    // The timer is tied to this control, so the call is dropped if the control is destroyed during
    // the wait. The point is global and copied, so it still holds if the field moves.
    QTimer::singleShot(kActivationDelayMs, this,
                       [this, globalPoint] { finishRightMouseDown(globalPoint); });
}

void QKRozavControl::finishRightMouseDown(const QPoint& globalPoint) {
    const QSContextMenuItem chosen = QSContextMenu().PopupItems(
        getContextMenuItems(), {globalPoint.x(), globalPoint.y()}, false);
    // A menu closed without a choice gives an invalid item, and no command runs.
    if (chosen.IsValid())
        executeCommand(chosen.mCommandId);
    update();
}

void QKRozavControl::Notify(const QSNotification& notification) {
    if (notification.GetName() == kDocumentWillSave) {
        // The field edits its text in place: there is nothing to write back before a save.
        return;
    }
    updateDisplay();
}

bool QKRozavControl::event(QEvent* event) {
    // Tab and back-tab move between the card's fields, never between the window's widgets.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Called directly because QWidget's own handling of Tab would move the focus before
            // keyPressEvent saw the key. Returning true keeps it from going further.
            keyPressEvent(key);
            return true;
        }
    }
    return QKSceneSummaryEditView::event(event);
}

void QKRozavControl::paintEvent(QPaintEvent*) {
    const std::shared_ptr<QSDisplayDataBase> shown = item();
    QKCocoaRozavTextEdit& edit = textEdit();
    QSRozavText* text = edit.GetRozavText();
    if (!shown || text == nullptr || shown->IsHidden())
        return;
    const bool focused = isFocusedForDrawing();
    // The text can be shared with another edit, so its draw manager and active state are noted
    // here and put back after the pass.
    QSDrawPrepMgr* remembered = text->GetDrawPrepMgr();
    const bool wasActive = text->IsTextActive();
    // A text that is active elsewhere must not look active in a field without the focus. Drawing
    // is suspended around the switch so that the change itself draws nothing.
    if (!focused && wasActive) {
        text->SuspendDrawing();
        text->SetActive(false);
        text->ResumeDrawing(false);
    }
    text->SetDrawPrepMgr(&edit);
    const bool edited = shown->GetEditControlID() == editControlID();
    // On the first paint the selection goes from the item to the text, on later ones from the text
    // to the item. Initializing puts the caret at 0, so saving on the first pass would overwrite
    // the item's selection with that.
    if (!mIsRozavTextInitialized) {
        initializeRozavText();
        if (edited)
            setSelectionRange(shown->GetEditSelection());
    } else if (edited) {
        shown->SetEditSelection(text->GetSelection());
    }
    text->SetBackgroundColor(shown->GetColor());
    // A card shows its fields' text whether or not one is being edited.
    edit.Paint(true);
    text->SetDrawPrepMgr(remembered);
    // The same condition as before the drawing, so the text becomes active again only if this pass
    // made it inactive.
    if (!focused && wasActive) {
        text->SuspendDrawing();
        text->SetActive(true);
        text->ResumeDrawing(false);
    }
}

void QKRozavControl::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled()) {
        // Ignoring the event lets the parent widget have the key.
        event->ignore();
        return;
    }
    const bool tab = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    const bool backtab = event->key() == Qt::Key_Backtab ||
                         (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    // Tab goes to the card instead of the base class, since the card decides which field comes
    // next. It is accepted even when there is no host.
    if (tab || backtab) {
        if (QKItemControlHost* card = host())
            card->controlEndedEditing(*this, tab, backtab);
        event->accept();
        return;
    }
    QKSceneSummaryEditView::keyPressEvent(event);
}

void QKRozavControl::mousePressEvent(QMouseEvent* event) {
    if (hasFocus() && event->button() == Qt::RightButton) {
        // As in the summary editor: the word clicked is the one the spelling and thesaurus
        // items are about. The press's own point: a card on a board may be shown transformed.
        setRozavSelection(event->position().toPoint());
        rightMouseDown(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (hasFocus()) {
        QKSceneSummaryEditView::mousePressEvent(event);
        return;
    }
    // Until the field has the focus its clicks are the card's.
    mPressPassedOn = true;
    passToCard(*event);
    event->accept();
}

void QKRozavControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!mPressPassedOn) {
        QKSceneSummaryEditView::mouseReleaseEvent(event);
        return;
    }
    mPressPassedOn = false;
    passToCard(*event);
    // The focus is considered only after the card has handled the release, because that handling
    // may put the item into the editing state that acceptsFirstResponder requires.
    const std::shared_ptr<QSDisplayDataBase> shown = item();
    if (shown && shown->GetBoard() && acceptsFirstResponder())
        setFocus(Qt::MouseFocusReason);
}

void QKRozavControl::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::PopupFocusReason) {
        // The focus coming back from a popup menu continues the same editing, so the card is not
        // told of a new start.
        QKRozavEditView::focusInEvent(event);
        return;
    }
    // Tested again here because the focus can arrive by other ways than the release of a click.
    if (!acceptsFirstResponder()) {
        clearFocus();
        return;
    }
    // The field posts its focus itself, as its card's editing begins.
    QKRozavEditView::focusInEvent(event);
    becomeFirstResponder();
}

void QKRozavControl::focusOutEvent(QFocusEvent* event) {
    // The field's own context menu does not end the card's editing.
    if (event->reason() == Qt::PopupFocusReason) {
        QKRozavEditView::focusOutEvent(event);
        return;
    }
    // Editing is closed on the card before the base handles the loss of focus, which ends the
    // spelling check in the edit.
    emit didEndEditing();
    resignFirstResponder();
    QKRozavEditView::focusOutEvent(event);
    update();
    QSNotificationCenter::The().PostNotification(kControlLostFocus, nullptr);
    // Since typing changes the text in place, the attribute's delegate is told here, once editing
    // is over.
    if (const std::shared_ptr<QSValueBase> value = attributeValue())
        value->TellDelegate();
}

void QKRozavControl::contextMenuEvent(QContextMenuEvent* event) {
    // The field's menu opens from the right press in mousePressEvent; ignoring this event leaves
    // it to the parent and avoids a second menu.
    event->ignore();
}

void QKRozavControl::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QKSceneSummaryEditView::wheelEvent(event);
    else
        event->ignore();
}

void QKRozavControl::resizeEvent(QResizeEvent* event) {
    // Calls QKRozavEditView directly, passing over QKSceneSummaryEditView.
    QKRozavEditView::resizeEvent(event);
}

QKItemControlHost* QKRozavControl::host() const {
    // Null when there is no parent or the parent is not a host, so callers test the result. The
    // parent is looked up each time, which keeps the answer right after a change of parent.
    return dynamic_cast<QKItemControlHost*>(parentWidget());
}

void QKRozavControl::passToCard(QMouseEvent& event) {
    QWidget* card = parentWidget();
    if (card == nullptr)
        return;
    // The position is mapped through global coordinates: in a plain layout with the field at 10,
    // 20 on the card, a click at 5, 5 reaches the card as 15, 25.
    QMouseEvent forwarded(event.type(), card->mapFromGlobal(event.globalPosition()),
                          event.globalPosition(), event.button(), event.buttons(),
                          event.modifiers());
    // sendEvent returns only after the card has handled the event, and mouseReleaseEvent relies on
    // that.
    QCoreApplication::sendEvent(card, &forwarded);
}

void QKRozavControl::becomeFirstResponder() {
    // The item is selected before the card hears that editing began.
    if (const std::shared_ptr<QSDisplayDataBase> shown = item(); shown && !shown->IsSelected())
        shown->SelectOnBoard();
    if (QKItemControlHost* card = host())
        card->controlBeganEditing(editControlID());
    update();
    QSNotificationCenter::The().PostNotification(kControlGainedFocus, nullptr);
}

void QKRozavControl::resignFirstResponder() {
    if (const std::shared_ptr<QSDisplayDataBase> shown = item())
        shown->ClearEditingState();
    if (QKItemControlHost* card = host())
        card->controlEndedEditing(*this, false, false);
}

bool QKRozavControl::isFocusedForDrawing() const {
    const std::shared_ptr<QSDisplayDataBase> shown = item();
    // Keyboard focus alone is not enough: the item must also be in its editing state, or the text
    // is drawn as inactive.
    return hasFocus() && shown &&
           (shown->GetStateFlags() & QSDisplayDataBase::kEditingStateFlag) != 0;
}
