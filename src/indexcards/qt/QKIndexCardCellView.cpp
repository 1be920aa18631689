/*
 * Shows one scene as an index card and edits its heading and summary in place. setScene fills the
 * fields from the scene and then has layoutFields place them; mEditedField names the field the
 * writer is in, which a refill leaves alone. An edit ends through commitHeading or endSummaryEdit,
 * which write changed text as one undo step, post a notification, clear the edit's state and send
 * a message. abandonEdit clears the same state without writing. mEnding is set while an edit is
 * being ended, because the focus changes and notifications on the way can call back into the same
 * methods.
 */
#include "indexcards/qt/QKIndexCardCellView.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSCharsetDetector.h"
#include "core/strings/QSStringUtils.h"
#include "outline/QSScenePane.h"
#include "outline/qt/QKCellFields.h"
#include "outline/qt/QKSceneCellTextField.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/formats/QSCharsetAttributedString.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <cstdint>
#include <vector>

using namespace QKCellFields;

namespace {

const std::string& kCardsCategory = QSUsageEvents::kCategoryCards;
// The top line and the summary inside the card's content.
constexpr int kFieldX = 10;
constexpr int kTopY = 8;
constexpr int kRuleGap = 4;
constexpr int kBottomGap = 8;

// An invalid scene and one without a colour both come out white. The components are shifted down
// by eight bits to the 0 to 255 range of QColor, so 0xFFFF becomes 255 and 0x8000 becomes 128.
QColor FillColorOf(const QSScene& scene) {
    if (!scene.IsValid())
        return Qt::white;
    const QSColor color = scene.GetColor().GetColor();
    if (color == QSColor::kNone)
        return Qt::white;
    return QColor::fromRgb(color.GetRed() >> 8, color.GetGreen() >> 8, color.GetBlue() >> 8);
}

// Shift+Tab can arrive as a key of its own or as Tab with the Shift modifier, so both forms count.
bool IsBacktab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Backtab ||
           (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
}

} // namespace

// --- The summary.

QKIndexSummaryTextView::QKIndexSummaryTextView(QKIndexCardCellView& cell) : mCell(cell) {
    setFrameShape(QFrame::NoFrame);
    // With click focus alone Qt's own Tab order passes the summary by; keyboard moves reach it
    // through explicit setFocus calls.
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QKIndexSummaryTextView::focusInEvent(QFocusEvent* event) {
    // Focus that comes to an unselected card or to a script card is handed to the grid. The base
    // handler is skipped and no edit begins, so mEditedField stays as it was.
    if (!mCell.isSelected() || mCell.displayMode() != QSScenePane::kSummaryCards) {
        if (QWidget* grid = mCell.parentWidget())
            grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    QPlainTextEdit::focusInEvent(event);
    mCell.beginFieldEdit(*this, QKSceneCellView::kSummaryEditBegan);
}

// Losing the focus is what commits the summary: a click elsewhere, a move by Tab or a switch to
// another window ends the edit.
void QKIndexSummaryTextView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // Its own menu keeps the edit going.
    if (event->reason() != Qt::PopupFocusReason)
        mCell.endSummaryEdit();
}

bool QKIndexSummaryTextView::passesClicks(const QMouseEvent& event) const {
    // On a summary card the first plain click therefore falls through to the parent, and once the
    // card is selected the next one places the cursor in the text.
    return mCell.displayMode() != QSScenePane::kSummaryCards || !mCell.isSelected() ||
           (event.button() == Qt::LeftButton &&
            (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)));
}

void QKIndexSummaryTextView::mousePressEvent(QMouseEvent* event) {
    if (passesClicks(*event)) {
        // An ignored mouse event goes on to the parent widget. Returning before the base handler
        // keeps the click from also moving the text cursor.
        event->ignore();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void QKIndexSummaryTextView::mouseReleaseEvent(QMouseEvent* event) {
    if (mCell.displayMode() != QSScenePane::kSummaryCards) {
        event->ignore();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void QKIndexSummaryTextView::wheelEvent(QWheelEvent* event) {
    // Unfocused, the wheel scrolls the cards.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void QKIndexSummaryTextView::contextMenuEvent(QContextMenuEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // createStandardContextMenu leaves the menu to its caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    // actions() returns a copy of the list, so removing actions inside the loop does not disturb
    // it. Object names are compared because the visible titles are translated; separators match
    // none of the three names and go too.
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name != "edit-cut" && name != "edit-copy" && name != "edit-paste")
            menu->removeAction(action);
    }
    menu->exec(event->globalPos());
}

bool QKIndexSummaryTextView::event(QEvent* event) {
    // Tab has to be caught here, before the event is dispatched to the editor's key handler, which
    // would insert a tab character into the summary.
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            // Tab moves on to the next card; Backtab back to this card's heading.
            if (IsBacktab(key))
                mCell.sceneHeading()->setFocus(Qt::BacktabFocusReason);
            else
                mCell.sendMsg(QKSceneCellView::kTab);
            // True marks the key as handled, so it goes no further after the focus has been moved.
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

// --- The card.

QKIndexCardCellView::QKIndexCardCellView(const QString& reuseIdentifier, const QSFontSpec& font,
                                         QWidget* parent)
    : QKSceneCellView(reuseIdentifier, parent, new QKSceneCellTextField(*this, kHeadingEditBegan)),
      mSummaryView(new QKIndexSummaryTextView(*this)) {
    // The summary view is constructed without a parent. This puts it inside the card and makes the
    // card its owner.
    mSummaryView->setParent(this);
    mBaseX = kFieldX;
    setupSummary(font);
    setupSceneHeading(font);
    QLineEdit* heading = sceneHeading();
    // textEdited comes from the writer's typing and not from setText, so a refill by setScene
    // neither upper-cases the heading nor marks the document modified.
    connect(heading, &QLineEdit::textEdited, this, [this] {
        uppercaseHeading();
        setDocumentModified();
    });
    // editingFinished comes on Return as well as on loss of focus, and may come again when the
    // commit gives the focus away. commitHeading ignores the repeat.
    connect(heading, &QLineEdit::editingFinished, this, [this] { commitHeading(); });
    // Unlike the heading's signal, textChanged also fires for setPlainText. The test on the edited
    // field tells typing from a refill.
    connect(mSummaryView, &QPlainTextEdit::textChanged, this, [this] {
        if (mEditedField == mSummaryView)
            setDocumentModified();
    });
}

void QKIndexCardCellView::setupSceneHeading(const QSFontSpec& font) {
    setHeadingLineFont(font);
}

void QKIndexCardCellView::setupSummary(const QSFontSpec& font) {
    mSummaryView->setFont(PlainFont(font));
    SetTextColor(*mSummaryView, Qt::black);
}

std::string QKIndexCardCellView::scriptText(const QSScene& scene) {
    QSScript* script = scene.GetScript();
    std::string text;
    for (auto paragraph = scene.begin(); paragraph != scene.end(); ++paragraph) {
        const int type = paragraph->GetElementType();
        if (type == QSElement::kSceneHeading)
            continue;
        std::string line = QSStringUtils::FromU16String(paragraph->GetText16());
        // Without a script, or for a type the list has no element for, the text goes in as it is
        // written.
        const QSElement* element =
            script ? script->GetElementList().GetElementOfType(type) : nullptr;
        if (element && (element->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps))
            QSStringUtils::ToUpper(line);
        // A heading followed by "Anna waits." and by "anna" in an all-capitals element gives "Anna
        // waits.", an empty line, "ANNA" and an empty line.
        text += line + "\n\n";
    }
    return text;
}

void QKIndexCardCellView::setScene(const QSScene& scene) {
    QKSceneCellView::setScene(scene);
    QLineEdit* heading = sceneHeading();
    // The read-only state is skipped along with the text while the heading is being edited, so a
    // refill cannot lock the field under the writer.
    if (mEditedField != heading) {
        heading->setText(FromUtf8(scene.GetSceneHeading()));
        // A heading wider than the card shows its start.
        heading->setCursorPosition(0);
        heading->setReadOnly(scene.IsValid() && scene.IsOmitted());
    }
    sceneNumber()->setText(FromUtf8(scene.GetSceneNumber()));
    pageNumber()->setText("p." + FromUtf8(scene.GetPageNumberText()));
    // The refill fires textChanged, which goes unnoticed because it happens only while the summary
    // is not the edited field.
    if (mEditedField != mSummaryView) {
        if (displayMode() == QSScenePane::kScriptCards) {
            mSummaryView->setReadOnly(true);
            mSummaryView->setTextInteractionFlags(Qt::NoTextInteraction);
            mSummaryView->setPlainText(FromUtf8(scriptText(scene)));
        } else if (displayMode() == QSScenePane::kSummaryCards) {
            mSummaryView->setReadOnly(false);
            mSummaryView->setTextInteractionFlags(Qt::TextEditorInteraction);
            mSummaryView->setPlainText(FromUtf8(scene.GetSummaryText()));
        }
        // The new text is shown from its beginning, wherever the previous one had been scrolled
        // to.
        mSummaryView->moveCursor(QTextCursor::Start);
        mSummaryView->verticalScrollBar()->setValue(0);
    }
    // The colour is set outside the tests above, so a change of scene colour shows even during an
    // edit.
    SetBackground(*mSummaryView, FillColorOf(scene));
    layoutFields();
}

// The result rests on the scene number's current geometry, so layoutFields must place the number
// before it asks for the rule.
int QKIndexCardCellView::ruleY() const {
    const QRect number = sceneNumber()->geometry();
    return number.y() + number.height() + kRuleGap;
}

void QKIndexCardCellView::layoutFields() {
    const int lineHeight = QFontMetrics(sceneHeading()->font()).height() + 4;
    // The lower bound keeps the summary's width from going negative: a card 15 wide gives max(10,
    // 5) = 10, and a width of 10 - 10 = 0.
    const int right = std::max(kFieldX, width() - kFieldX);
    // The three fields get their height and a starting position here, with no width yet;
    // adjustPositionsForSceneHeading runs next and works from these.
    sceneNumber()->setGeometry(kFieldX, kTopY, 0, lineHeight);
    pageNumber()->setGeometry(right, kTopY, 0, lineHeight);
    sceneHeading()->setGeometry(kFieldX, kTopY, 0, lineHeight);
    adjustPositionsForSceneHeading();
    // A card too low for its top line shows none of it.
    const bool topLine = kTopY + lineHeight <= height() - 1;
    sceneHeading()->setVisible(topLine);
    sceneNumber()->setVisible(topLine);
    pageNumber()->setVisible(topLine);
    const int top = ruleY() + kRuleGap;
    // With the number at y 8 and 20 high, the rule is at 8 + 20 + 4 = 32 and the summary starts at
    // 36. A card 120 high leaves 120 - 8 - 36 = 76 for it; one 53 high leaves 9, below the least
    // height, and the summary is hidden.
    const int summaryHeight = height() - kBottomGap - top;
    if (summaryHeight < kLeastSummaryHeight) {
        mSummaryView->hide();
        return;
    }
    mSummaryView->setGeometry(kFieldX, top, right - kFieldX, summaryHeight);
    mSummaryView->show();
}

void QKIndexCardCellView::resizeEvent(QResizeEvent* event) {
    QKSceneCellView::resizeEvent(event);
    layoutFields();
}

void QKIndexCardCellView::paintEvent(QPaintEvent*) {
    if (!scene().IsValid())
        return;
    QPainter painter(this);
    const QRectF content = contentBounds();
    // The painting order matters: the colour goes down first, the border and rule over it, and the
    // selection frame last so that nothing here covers it.
    drawSceneColor(painter, content);
    painter.setPen(Qt::gray);
    painter.drawRect(content);
    // Half the gap is taken back, so the line runs midway in the space under the number.
    const int rule = ruleY() - kRuleGap / 2;
    if (rule < content.bottom() && sceneNumber()->isVisible()) {
        painter.setPen(Qt::red);
        painter.drawLine(QPointF(kFieldX, rule), QPointF(width() - kFieldX, rule));
    }
    drawDropIndicator(painter);
    if (isSelected() && drawSelection())
        drawSelectionFrame(painter);
}

// True tells the caller that the click has been dealt with; false leaves it to the usual handling
// of a right click.
bool QKIndexCardCellView::handledRightMouseDown(QMouseEvent* event) {
    // A right click in the summary being edited opens its own text menu.
    if (!mSummaryView->hasFocus() || !mSummaryView->isVisible())
        return false;
    const QPoint point = mSummaryView->mapFromGlobal(event->globalPosition().toPoint());
    if (!mSummaryView->rect().contains(point))
        return false;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, event->globalPosition().toPoint());
    // A scroll area receives the events for its content through its viewport. sendEvent is
    // synchronous, so the event on the stack outlives its handling, including the time the menu is
    // open.
    QCoreApplication::sendEvent(mSummaryView->viewport(), &menu);
    return true;
}


// --- Field edits.


void QKIndexCardCellView::endHeadingEdit() {
    SetBackground(*sceneHeading(), Qt::transparent);
    // The edit's state is cleared before the focus moves. The focus change can make the line edit
    // report editingFinished, and commitHeading then finds no heading edit and returns.
    mEditedField = nullptr;
    mEditedOffset.reset();
    if (sceneHeading()->hasFocus() && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    sendMsg(kHeadingEditEnded);
}

void QKIndexCardCellView::commitHeading() {
    QLineEdit* heading = sceneHeading();
    if (mEditedField != heading || mEnding)
        return;
    mEnding = true;
    // The text belongs to the scene the edit began on, which need not be the one the card shows
    // now, so editedScene is written and not scene().
    QSScene edited = editedScene();
    QSScript* script = scene().GetScript();
    std::string text = heading->text().toStdString();
    QSStringUtils::ToUpper(text);
    // The comparison is made after upper-casing, so "int. house" typed over "INT. HOUSE" creates
    // no undo step and sends no notification.
    if (edited.IsValid() && script && text != edited.GetSceneHeading()) {
        const int offset = edited.GetParagraphIndex();
        {
            // The inner block closes the undo step before the notification goes out, so observers
            // run outside the recording.
            const QSUndoRecordingScope step(*script->GetSPText(), kHeadingEditAction);
            edited.SetSceneHeading(text);
            script->RebuildSceneList();
        }
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                     std::to_string(offset), script);
    }
    // The edit ends here even when nothing was written.
    endHeadingEdit();
    mEnding = false;
}

void QKIndexCardCellView::commitSummary() {
    QSScene edited = editedScene();
    QSScript* script = scene().GetScript();
    const std::string text = mSummaryView->toPlainText().toStdString();
    // Unchanged text leaves no undo step. Returning does not end the edit; that is the work of
    // endSummaryEdit.
    if (!edited.IsValid() || script == nullptr || text == edited.GetSummaryText())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventEditIndexCardSummary, kCardsCategory, "");
    QSSPText& scriptText = *script->GetSPText();
    const int offset = edited.GetParagraphIndex();
    {
        // The step keeps the edited scene.
        const std::vector<QSScene> scenes{edited};
        // Declared after the vector, the scope is destroyed before it, so the address handed over
        // as an integer in the next statement stays valid until the step has closed.
        const QSUndoRecordingScope step(scriptText, kSummaryEditAction);
        scriptText.SetUndoValue(kSummaryEditAction, reinterpret_cast<std::intptr_t>(&scenes));
        QSCharsetDetector detector(QSCharsetDetector::kAllButLatinScript);
        edited.SetSummary(QSMakeAttributedString(detector.Detect(text)));
    }
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                 std::to_string(offset), script);
}

void QKIndexCardCellView::abandonEdit() {
    // The field is remembered because the members are cleared before the message is sent. A later
    // focus loss then finds no edit to commit, and the typed text is not written.
    QWidget* field = mEditedField;
    mEditedField = nullptr;
    mEditedOffset.reset();
    if (field == sceneHeading()) {
        SetBackground(*sceneHeading(), Qt::transparent);
        sendMsg(kHeadingEditEnded);
    } else if (field == mSummaryView) {
        sendMsg(kSummaryEditEnded);
    }
}

void QKIndexCardCellView::endSummaryEdit() {
    if (mEditedField != mSummaryView || mEnding)
        return;
    // While the commit runs, mEditedField still names the summary: a refill set off by the
    // notification leaves the text alone, and a nested call to this method returns at the test
    // above.
    mEnding = true;
    commitSummary();
    mEditedField = nullptr;
    mEditedOffset.reset();
    // Moving the cursor to the start drops any selection and brings the beginning of the summary
    // back into view.
    QTextCursor start = mSummaryView->textCursor();
    start.setPosition(0);
    mSummaryView->setTextCursor(start);
    sendMsg(kSummaryEditEnded);
    mEnding = false;
}
