/*
 * Adds script behaviour to the Qt text view: its own pane, menu state for script commands, spoken
 * text for continued characters, and hover targets for the controls beside paragraphs. Rebuilding
 * the cursor rectangles also rebuilds the hover targets from the visible paragraphs; event() then
 * tests the pointer against them and mouseAction draws the control entered or left. Targets hold a
 * text offset, from which the paragraph is looked up again when it is needed. Most methods first
 * check that the text is a script text and otherwise do nothing or fall back to the base.
 */
#include "views/qt/script/QKScriptRozavTextView.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/strings/QSStringUtils.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSParagraphControls.h"
#include "script/runs/QSSPParagraphControls.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptDisplay.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// Commands the view enables whenever it is asked: the bookmark segments and two script menu
// items.
constexpr int32_t kFirstBookmarkSegment = kQSAddBookmarkCommand;
// Both ends are tested as an inclusive range of command numbers, so a command numbered between
// them is enabled as well.
constexpr int32_t kLastBookmarkSegment = kQSPreviousBookmarkCommand;
constexpr int32_t kAlwaysEnabled[] = {kQSMenuItem1449, kQSMenuItem1450};
// Enabled for a text that may be changed and, for the first, holds something.
constexpr int32_t kNeedsNonEmptyText = kQSMenuItem1101;
constexpr int32_t kNeedsWritableText = kQSMenuItem1206;
// The commands the application's gate bars in groups, each group by its first command.
struct GatedCommand {
    // The command asked about, and the one whose bar in the application decides for it.
    int32_t command;
    int32_t gate;
};
// Barring the highlight menu command, for instance, also disables the custom highlight colour,
// which names it as its gate.
constexpr GatedCommand kGated[] = {
    {kQSHighlightColorMenuCommand, kQSHighlightColorMenuCommand},
    {kQSCustomHighlightColorCommand, kQSHighlightColorMenuCommand},
    {kQSTextColorMenuCommand, kQSTextColorMenuCommand},
    {kQSCustomTextColorCommand, kQSTextColorMenuCommand},
    {kQSFontSizeMenuCommand, kQSFontSizeMenuCommand},
    {kQSFontSizeCommand, kQSFontSizeMenuCommand},
};
// The commands that other responders answer.
constexpr int32_t kWindowControllerCommand = kQSScriptNoteItem2402;
constexpr int32_t kApplicationCommand = kQSHideRozovEdoCommand;
constexpr int32_t kViewControllerCommands[] = {kQSToggleRulerCommand, kQSToggleAlternatesCommand};

constexpr const char* kDefaultContinuedMark = "(CONT'D)";
constexpr const char* kSpokenContinued = " Continued";
// The adornment kind of a script note's flag, which the script notes draw.
constexpr signed char kScriptNoteFlag = 1;

template <std::size_t N> bool IsOneOf(int32_t tag, const int32_t (&tags)[N]) {
    for (int32_t candidate : tags) {
        if (candidate == tag)
            return true;
    }
    return false;
}

// A null responder, or one that is no command validator, gives false: the command counts as
// unanswered.
bool UpdateThrough(QObject* responder, QSCommandUIObject& command) {
    auto* validator = dynamic_cast<QKCommandValidator*>(responder);
    return validator != nullptr && validator->updateCommand(command);
}

// The controller of the view: the one registered for the view or its nearest ancestor inside
// its window, the window's own controller not counted.
QObject* ViewController(QWidget* view) {
    // The walk stops before the window is asked, so a view that is itself a window gets null.
    for (QWidget* widget = view; widget != nullptr && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (QObject* controller = QKResponderChain::GetController(widget))
            return controller;
    }
    return nullptr;
}

// The window's controller while the window is shown; a closing window has none.
QObject* WindowController(QWidget* view) {
    QWidget* window = view->window();
    return window->isVisible() ? QKResponderChain::GetController(window) : nullptr;
}

} // namespace

QKScriptRozavTextView::QKScriptRozavTextView(QWidget* parent)
    : QKScriptRozavTextView(std::make_unique<QSSPParagraphControls>(), parent) {}

// The view takes the controls over, and they must not be null: building the targets and drawing
// both dereference them.
QKScriptRozavTextView::QKScriptRozavTextView(std::unique_ptr<QSParagraphControls> controls,
                                             QWidget* parent)
    : QKRozavTextView(parent), mControls(std::move(controls)) {
    // The base's constructor made its own pane; virtual calls there do not reach this class.
    createDisplayPane();
}

QKScriptRozavTextView::~QKScriptRozavTextView() = default;

std::unique_ptr<QKRozavTextPP> QKScriptRozavTextView::createDisplayPaneImp() {
    return std::make_unique<QKScriptDisplay>(this);
}

// Null if the current pane is not a script display.
QKScriptDisplay* QKScriptRozavTextView::scriptDisplayPane() const {
    return dynamic_cast<QKScriptDisplay*>(displayPane());
}

// Gives 0 without a script text, which callers must take as no element type.
int32_t QKScriptRozavTextView::getCurrentElementType() {
    const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    return text ? text->Elements().GetElementTypeInRange(qs::textinterface::range::SELECTION) : 0;
}

// Adds words only for a character cue whose paragraph was marked continued automatically; any
// other case gives nullopt. The element type comes from the selection, the paragraph from the
// start of the range.
std::optional<std::string>
QKScriptRozavTextView::accessibilityAdditionalText(const QSGenericRange<int>& range) {
    const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    if (!text || getCurrentElementType() != QSElement::kCharacter)
        return std::nullopt;
    const QSSPParagraphRun* run =
        text->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(range.start));
    if (run == nullptr || !run->IsAutoContinued())
        return std::nullopt;
    std::string mark = text->BreakSettings().GetMoreContinued().GetDialogueContinuedText();
    // Straightened only for the comparison: a default mark typed with a curly apostrophe still
    // matches and is spoken as " Continued". A custom mark is returned as the writer set it, with
    // its own quotes.
    QSStringUtils::StraightenQuotes(mark);
    if (mark == kDefaultContinuedMark)
        return std::string(kSpokenContinued);
    return text->BreakSettings().GetMoreContinued().GetDialogueContinuedText();
}

// Returns true once the command's state has been settled. The order matters: the fixed rules and
// the application's gate come before the other responders and the base class, so a barred command
// is never enabled further down.
bool QKScriptRozavTextView::updateCommand(QSCommandUIObject& command) {
    const int32_t tag = command.GetTag();
    if ((tag >= kFirstBookmarkSegment && tag <= kLastBookmarkSegment) ||
        IsOneOf(tag, kAlwaysEnabled)) {
        command.SetEnabled(true);
        return true;
    }
    if (tag == kNeedsNonEmptyText || tag == kNeedsWritableText) {
        const std::shared_ptr<QSRozavText> text = rozavText();
        if (!text)
            return false;
        // A read-only text disables both commands; an empty writable one enables
        // kNeedsWritableText but not kNeedsNonEmptyText.
        command.SetEnabled(!text->IsReadOnly() &&
                           (tag == kNeedsWritableText || text->GetTextLength() != 0));
        return true;
    }
    for (const GatedCommand& gated : kGated) {
        if (gated.command != tag)
            continue;
        QSApp* app = QSApp::Instance();
        // Only a barred gate settles the command here. With an open gate, or no application
        // object, the loop ends and the base class decides.
        if (app != nullptr && app->IsCommandDisabled(gated.gate)) {
            command.SetEnabled(false);
            return true;
        }
        break;
    }
    // For the commands passed to another responder its answer is final: if it gives false, the
    // base class is not asked.
    if (tag == kWindowControllerCommand)
        return UpdateThrough(WindowController(this), command);
    if (tag == kApplicationCommand)
        return UpdateThrough(QCoreApplication::instance(), command);
    if (IsOneOf(tag, kViewControllerCommands))
        return UpdateThrough(ViewController(this), command);
    return QKRozavTextView::updateCommand(command);
}

void QKScriptRozavTextView::resetCursorRects(QKCursorRects& rects) {
    QKRozavTextView::resetCursorRects(rects);
    // Old targets are dropped even when the text is no longer a script text, so none outlives the
    // paragraphs it was made for.
    mTrackingAreas.RemoveAll();
    if (const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText()))
        addParAdornmentTracking(*text, rects);
}

void QKScriptRozavTextView::addParAdornmentTracking(QSSPText& text, QKCursorRects& rects) {
    // Only the paragraphs in view get targets.
    const QSGenericRange<int> visible = text.ResolveRange(qs::textinterface::range::VISIBLE);
    for (QSAbstractParagraphRun* found :
         text.GetTextData().GetParagraphDataMgr().GetRunsInRange(visible)) {
        // The cast is unchecked and relies on a script text holding script paragraph runs only.
        auto& run = static_cast<QSSPParagraphRun&>(*found);
        for (const QSParagraphControl& control : mControls->GetControls(run, text)) {
            const QRect area = QKViewGeometry::ToQRect(control.mRect);
            // Stores the paragraph's start offset rather than the run, so that a target holds no
            // pointer to a run that an edit may remove.
            const QKEventParagraphData data{run.GetRange().start, control};
            // The same rectangle serves the hover target and the arrow cursor, so the pointer
            // changes shape exactly where a control responds.
            mTrackingAreas.Add(area, data,
                               QString::fromStdString(mControls->GetToolTip(run, control.mType)));
            rects.Add(area, Qt::ArrowCursor);
        }
    }
}

void QKScriptRozavTextView::hoverNoteMarkers(const QSGenericPoint<int>& point) {
    const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    if (!text)
        return;
    // The markers answer points in this view's coordinates only while the text draws into it.
    const QSDrawPrepGuard scope(displayPane(), true);
    text->ScriptNotes().HoverNoteMarkers(point);
}

// Redraws one control, with the entered flag telling DrawControl whether the pointer is over it.
void QKScriptRozavTextView::mouseAction(const QKEventParagraphData& data, bool entered) {
    const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    // Note flags are the script notes' to draw.
    if (!text || data.control.mType == kScriptNoteFlag)
        return;
    // The offset was taken when the targets were built, so there may be no run at it by now.
    QSSPParagraphRun* run =
        text->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(data.offset));
    if (run == nullptr)
        return;
    // The guard is declared before the graphics and so is destroyed after it, which keeps the pane
    // prepared for the whole drawing.
    const QSDrawPrepGuard scope(displayPane(), true);
    QSGraphics graphics = text->MakeGraphics();
    mControls->DrawControl(*run, graphics, *text, data.control.mType, data.control.mContext,
                           entered);
}

// Moves and leaves go on to the base class after the hover work; only a tooltip that was shown
// here is consumed.
bool QKScriptRozavTextView::event(QEvent* event) {
    // The cursor rectangles' filter has rebuilt the targets before the view sees the event.
    const auto hover = [this](const QKEventParagraphData& data, bool entered) {
        mouseAction(data, entered);
    };
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        mTrackingAreas.MouseMovedTo(point, hover);
        hoverNoteMarkers({point.x(), point.y()});
        break;
    }
    case QEvent::Leave:
        mTrackingAreas.MouseLeft(hover);
        // A point outside the view's coordinates, so that no marker counts as under the pointer.
        hoverNoteMarkers({-1, -1});
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        QRect area;
        const QString tip = mTrackingAreas.ToolTipAt(help->pos(), &area);
        // With no target under the pointer the old tip is hidden, and the base class still gets
        // the event.
        if (tip.isEmpty()) {
            QToolTip::hideText();
            break;
        }
        // Given the target's area, Qt takes the tip down once the pointer leaves it.
        QToolTip::showText(help->globalPos(), tip, this, area);
        return true;
    }
    default:
        break;
    }
    return QKRozavTextView::event(event);
}
