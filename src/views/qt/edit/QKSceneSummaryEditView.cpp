#include "views/qt/edit/QKSceneSummaryEditView.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSThemes.h"
#include "core/spelling/QSSpellingParts.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/input/QSLanguageUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/qt/validation/QKCommandBOOLImp.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKThesaurusMeanings.h"
#include "views/qt/view/QSSynonymTitles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QWheelEvent>

#include <algorithm>

namespace {

namespace range = qs::textinterface::range;

// Typing, and a replacement an input method names.
constexpr int32_t kTypingAction = 1;
constexpr int32_t kReplacementAction = 16;
// What one notch of the wheel scrolls at least.
constexpr int kLeastScrollStep = 12;

// Input methods for Chinese compose whole phrases: their composition stays in the input
// method's own window until it is committed.
bool ComposesOutsideTheText() {
    QSLanguageUtils* languages = QSAbstractSingleton<QSLanguageUtils>::Instance();
    return languages != nullptr && languages->GetKeyboardLanguage() == QSLanguageUtils::kChinese;
}

// The caret states the engine is given around text the writer types, as the script view gives
// them.
constexpr int64_t kCaretBeforeInsertion = 3;
constexpr int64_t kCaretAfterInsertion = 6;

// The engine's caret for the duration of an insertion the writer makes.
class CaretDuringInsertion {
public:
    explicit CaretDuringInsertion(QSRozavText* text) : mText(text) {
        if (mText != nullptr)
            PgEngineDrawCaret(mText->GetRozavRef(), kCaretBeforeInsertion);
    }
    ~CaretDuringInsertion() {
        if (mText != nullptr)
            PgEngineDrawCaret(mText->GetRozavRef(), kCaretAfterInsertion);
    }
    CaretDuringInsertion(const CaretDuringInsertion&) = delete;
    CaretDuringInsertion& operator=(const CaretDuringInsertion&) = delete;

private:
    QSRozavText* mText;
};

// The command of an editing action; 0 for any other.
int32_t CommandOfAction(const std::string& action) {
    static const std::pair<const char*, int32_t> kActions[] = {
        {"cut", kQSCutCommand},         {"copy", kQSCopyCommand},
        {"paste", kQSPasteCommand},     {"deleteSelection", kQSClearCommand},
        {"selectAll", kQSSelectAllCommand}};
    for (const auto& [name, command] : kActions)
        if (action == name)
            return command;
    return 0;
}

QSContextMenuItems::value_type MenuItem(const char* title, int32_t commandId, bool enabled) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = commandId;
    item->mEnabled = enabled;
    return item;
}

} // namespace

QKSceneSummaryEditView::QKSceneSummaryEditView(QWidget* parent) : QKRozavEditView(parent) {
    setFocusPolicy(Qt::StrongFocus);
    textEdit().SetDrawBorder(false);
    textEdit().SetInsets(kTextInset);
    textEdit().AttachString(this, std::string(), true, true);
    mThemeObserver = std::make_unique<QKThemeObserver>(*this);
    refreshTheme();
}

QKSceneSummaryEditView::QKSceneSummaryEditView(BareView, QWidget* parent)
    : QKRozavEditView(parent) {}

QKSceneSummaryEditView::~QKSceneSummaryEditView() = default;

QSRozavText* QKSceneSummaryEditView::rozavText() {
    return textEdit().GetRozavText();
}

void QKSceneSummaryEditView::setEnableFocusRing(bool enable) {
    mEnableFocusRing = enable;
    update();
}

void QKSceneSummaryEditView::refreshTheme() {
    QSRozavText* text = rozavText();
    if (text == nullptr)
        return;
    const QSThemes& themes = QSThemes::The();
    text->SetForegroundColor(themes.GetColor(nullptr, QSThemes::kTextColor));
    text->SetBackgroundColor(themes.GetColor(nullptr, QSThemes::kPageColor));
    update();
}

bool QKSceneSummaryEditView::event(QEvent* event) {
    // Tab and Backtab go to the window's focus chain before the text could take them.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (isEnabled())
                focusNextPrevChild(key->key() == Qt::Key_Tab &&
                                   !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QKRozavEditView::event(event);
}

void QKSceneSummaryEditView::changeEvent(QEvent* event) {
    QKRozavEditView::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (hasFocus())
        clearFocus();
    update();
}

void QKSceneSummaryEditView::paintEvent(QPaintEvent*) {
    // The text shows whether or not the view has the focus; the ring tells which.
    textEdit().Paint(true);
    if (!mEnableFocusRing || !hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QKSceneSummaryEditView::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled())
        return;
    QSRozavText* text = rozavText();
    if (text == nullptr) {
        QKRozavEditView::keyPressEvent(event);
        return;
    }
    // The text is typed over the composition, which an input method would otherwise leave.
    if (mMarkedStart >= 0)
        clearMarkedText();
    // Only a key that begins a step of the history prepares its undo: a modifier or an arrow
    // records nothing, and typing that goes on in the step before was prepared with it. A new
    // step is told by its object, not by the count, which stays put once the history is full.
    const QSUndoMgr* history = text->GetUndoMgr();
    const QSUndoObject* newestBefore = history != nullptr ? history->GetTopUndo() : nullptr;
    {
        const QSUndoRecordingScope step(*text, kTypingAction);
        // Text the key types goes in as an insertion; the editing keys only move or delete.
        std::optional<CaretDuringInsertion> caret;
        if (!event->text().isEmpty() && event->text().front().isPrint())
            caret.emplace(text);
        QKRozavEditView::keyPressEvent(event);
    }
    if (history == nullptr || history->GetTopUndo() != newestBefore)
        prepareUndoForItemControl();
}

void QKSceneSummaryEditView::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    QSRozavText* text = rozavText();
    if (text == nullptr || !isEnabled() || text->IsReadOnly())
        return;
    // Where the input method's relative positions count from: its composition, else the caret.
    const int anchor = mMarkedStart >= 0 ? mMarkedStart : text->GetSelection().start;
    const bool replaces = event->replacementStart() != 0 || event->replacementLength() != 0;
    const QString& commit = event->commitString();
    const QString preedit = ComposesOutsideTheText() ? QString() : event->preeditString();
    if (!commit.isEmpty() || replaces) {
        if (mMarkedStart >= 0)
            replaceText(commit, std::pair(mMarkedStart, mMarkedLength), kTypingAction);
        else if (replaces)
            replaceText(commit,
                        std::pair(anchor + event->replacementStart(),
                                  std::max(0, event->replacementLength())),
                        kReplacementAction);
        else
            replaceText(commit, std::nullopt, kTypingAction);
        mMarkedStart = -1;
        mMarkedLength = 0;
    }
    if (!preedit.isEmpty()) {
        const int start = mMarkedStart >= 0 ? mMarkedStart : text->GetSelection().start;
        replaceText(preedit, std::pair(start, mMarkedLength), kTypingAction);
        mMarkedStart = start;
        mMarkedLength = int(preedit.size());
    } else if (mMarkedStart >= 0 && commit.isEmpty()) {
        // The composition was given up: its text leaves.
        clearMarkedText();
    }
    prepareUndoForItemControl();
    update();
}

void QKSceneSummaryEditView::replaceText(const QString& typed,
                                         std::optional<std::pair<int, int>> range,
                                         int32_t actionId) {
    QSRozavText* text = rozavText();
    if (text == nullptr)
        return;
    const QSUndoRecordingScope step(*text, actionId);
    const CaretDuringInsertion caret(typed.isEmpty() ? nullptr : text);
    if (range) {
        const auto [start, length] = *range;
        const int end = text->GetTextLength();
        const int from = std::clamp(start, 0, end);
        const int to = std::clamp(start + std::max(length, 0), from, end);
        text->Selection().SetSelection(QSRangeSpec(from, to), false);
    }
    if (typed.isEmpty())
        textEdit().ExecuteCommand(kQSClearCommand);
    else
        textEdit().InsertComposedText(typed);
    textEdit().SyncSelectionFromText();
}

void QKSceneSummaryEditView::clearMarkedText() {
    replaceText(QString(), std::pair(mMarkedStart, mMarkedLength), kTypingAction);
    mMarkedStart = -1;
    mMarkedLength = 0;
}

void QKSceneSummaryEditView::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled())
        return;
    if (event->button() == Qt::RightButton) {
        // The menu comes with the context-menu event that follows the press.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QKRozavEditView::mousePressEvent(event);
}

void QKSceneSummaryEditView::contextMenuEvent(QContextMenuEvent* event) {
    if (!isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    setRozavSelection(event->pos());
    const QSContextMenuItem chosen = QSContextMenu().PopupItems(
        getContextMenuItems(), {event->globalPos().x(), event->globalPos().y()}, false);
    if (chosen.IsValid())
        executeCommand(chosen.mCommandId);
    update();
}

void QKSceneSummaryEditView::wheelEvent(QWheelEvent* event) {
    QSRozavText* text = rozavText();
    // With Ctrl the wheel is the enclosing view's; so is every wheel without a text.
    if (text == nullptr || (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A notch is 120 eighths of a degree; less than a whole notch does not scroll. Each notch
    // scrolls one step, back towards the start for a turn away from the writer.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) {
        const int step = std::max(text->GetScroller().GetScrollUnitV(), kLeastScrollStep);
        text->GetScroller().ScrollBy(0, notches > 0 ? step : -step);
        update();
    }
    event->accept();
}

void QKSceneSummaryEditView::focusInEvent(QFocusEvent* event) {
    QKRozavEditView::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    QSNotificationCenter::The().PostNotification(kControlGainedFocus, nullptr);
}

void QKSceneSummaryEditView::focusOutEvent(QFocusEvent* event) {
    // The view's own context menu does not end the editing.
    if (event->reason() == Qt::PopupFocusReason) {
        QKRozavEditView::focusOutEvent(event);
        return;
    }
    if (mMarkedStart >= 0) {
        // A composition left unfinished stays as typed.
        mMarkedStart = -1;
        mMarkedLength = 0;
    }
    emit didEndEditing();
    QKRozavEditView::focusOutEvent(event);
    QSNotificationCenter::The().PostNotification(kControlLostFocus, nullptr);
}

void QKSceneSummaryEditView::resizeEvent(QResizeEvent* event) {
    QKRozavEditView::resizeEvent(event);
    // The text is shown, and scrolled, within the view's own area: the one it had when it was
    // made, before the view had a size, would scroll the caret out of sight.
    if (QSRozavText* text = rozavText())
        text->Pages().SetVisibleArea(textEdit().AdjustTextRect(textEdit().GetBounds()));
}

QSContextMenuItems QKSceneSummaryEditView::getContextMenuItems() {
    QSRozavText* text = rozavText();
    const QSGenericRange<int> selection =
        text != nullptr ? text->GetSelection() : QSGenericRange<int>{0, 0};
    const bool selected = selection.end > selection.start;
    const bool pastable = QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard) ||
                          QSClipboard::HasData(kQSRichTextClipboardType, kQSGeneralClipboard);
    return {MenuItem("Cut", kQSCutCommand, selected), MenuItem("Copy", kQSCopyCommand, selected),
            MenuItem("Paste", kQSPasteCommand, pastable)};
}

QSContextMenuItems QKSceneSummaryEditView::getSpellCheckerContextMenuItems() {
    QSRozavText* text = rozavText();
    QSTextPaneSpelling* spelling = textEdit().GetSpelling();
    return text != nullptr && spelling != nullptr ? spelling->GetSpellingContextMenuItems(*text)
                                                  : QSContextMenuItems();
}

QSContextMenuItems QKSceneSummaryEditView::getThesaurusContextMenuItems() {
    QSRozavText* text = rozavText();
    if (text == nullptr ||
        QSSynonymTitles::SelectedWord(text->GetText(range::SELECTION, 0)).empty())
        return {};
    auto separator = MenuItem("-", 0, true);
    separator->mKind = "seperator";
    auto thesaurus = MenuItem("Thesaurus", kQSLookUpWordCommand, true);
    thesaurus->mKind = "command";
    return {separator, thesaurus};
}

void QKSceneSummaryEditView::lookupWord() {
    if (QSRozavText* text = rozavText())
        QKShowThesaurusMeanings(*text, *this);
}

void QKSceneSummaryEditView::setRozavSelection(const QPoint& point) {
    QSRozavText* text = rozavText();
    if (text == nullptr || text->IsReadOnly())
        return;
    const QSGenericPoint<int> at{point.x(), point.y()};
    if (text->Geometry().HitTest(at) != QSRozavTextGeometry::kHitText)
        return;
    const int offset = text->Geometry().PositionFromPoint(at);
    const QSGenericRange<int> paragraph = text->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset)));
    if (offset == paragraph.end)
        text->Selection().SetSelection(QSRangeSpec(offset), true);
    else
        textEdit().SelectWordAt(at);
    textEdit().SyncSelectionFromText();
}

bool QKSceneSummaryEditView::validateUserInterfaceItem(QAction& item) {
    bool answer = false;
    QSCommandUIObject command(std::make_shared<QKCommandBOOLImp>(
        &answer, CommandOfAction(QKMenuValidation::ActionOf(item))));
    textEdit().UpdateCommand(command);
    return answer;
}

void QKSceneSummaryEditView::executeCommand(int32_t commandId) {
    QSRozavText* text = rozavText();
    if (text == nullptr)
        return;
    switch (commandId) {
    case kQSLookUpWordCommand:
        lookupWord();
        return;
    case kQSCutCommand:
    case kQSPasteCommand:
    case kQSClearCommand: {
        const QSUndoRecordingScope step(*text, kReplacementAction);
        textEdit().ExecuteCommand(commandId);
        break;
    }
    default:
        textEdit().ExecuteCommand(commandId);
        break;
    }
    textEdit().SyncSelectionFromText();
    if (commandId == kQSCutCommand || commandId == kQSPasteCommand || commandId == kQSClearCommand)
        prepareUndoForItemControl();
    // Cutting everything leaves an empty text, drawn at once.
    repaint();
}
