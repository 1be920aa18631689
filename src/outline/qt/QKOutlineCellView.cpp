/*
 * Fills, lays out and paints one outline row, and commits what is typed into its heading and
 * title. setScene() sets texts and visibility, then layoutFields() stacks the shown fields and
 * sets the row's height. Typing marks the document as modified; the end of editing leads to
 * changeSceneHeading() or changeTitle(), which write to the scene, rebuild the scene list and post
 * kScenePropertiesChanged. mEditedField tells which field is being edited, and mEnding keeps a
 * commit from starting inside another.
 */
#include "outline/qt/QKOutlineCellView.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "outline/qt/QKCellFields.h"
#include "outline/qt/QKSceneCellTextField.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/qt/QKFontResolver.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cstdint>
#include <vector>

using namespace QKCellFields;

namespace {

const std::string& kCardsCategory = QSUsageEvents::kCategoryCards;
// The content inside the row's edges.
constexpr int kContentInsetX = 5;
constexpr int kContentInsetY = 3;
// Where the heading line starts, and the fields under it.
constexpr int kFieldX = 14;

// Placement and row height both use this value, so the two must keep sharing it: a font 16 pixels
// high gives a line of 20.
int LineHeight(const QWidget& field) {
    return QFontMetrics(field.font()).height() + 4;
}

} // namespace

// --- The row.

QKOutlineCellView::QKOutlineCellView(const QString& reuseIdentifier, const QSFontSpec& font,
                                     QWidget* parent)
    : QKSceneCellView(reuseIdentifier, parent, new QKSceneCellTextField(*this, kHeadingEditBegan)),
      mActionText(new QLabel(this)), mTitleText(new QKSceneCellTextField(*this, kTitleEditBegan)),
      mSummaryText(new QLabel(this)) {
    // The row becomes the field's Qt parent, so the field is drawn inside it and deleted with it.
    mTitleText->setParent(this);
    mBaseX = kFieldX;
    mSummaryText->setWordWrap(false);
    setupFonts(font);
    QLineEdit* heading = sceneHeading();
    // Qt emits textEdited for the user's typing but not for setText(), so filling the row from a
    // scene does not mark the document as modified.
    connect(heading, &QLineEdit::textEdited, this, [this] {
        uppercaseHeading();
        setDocumentModified();
    });
    connect(mTitleText, &QLineEdit::textEdited, this, [this] { setDocumentModified(); });
    // Qt emits editingFinished both on Return and on loss of focus, so one edit can reach the
    // commit methods twice; their guards let the first through.
    connect(heading, &QLineEdit::editingFinished, this, [this] { changeSceneHeading(); });
    connect(mTitleText, &QLineEdit::editingFinished, this, [this] { changeTitle(); });
}

void QKOutlineCellView::setupFonts(const QSFontSpec& font) {
    setHeadingLineFont(font);
    mActionText->setFont(QKFontResolver::ResolveSpec(font));
    // The title is bold whatever the script's style; the summary drops the style and the action
    // line keeps it.
    mTitleText->setFont(FontWithStyle(font, QSFontSpec::kBold));
    mSummaryText->setFont(PlainFont(font));
}

QRectF QKOutlineCellView::contentBounds() const {
    return QRectF(rect()).adjusted(kContentInsetX, kContentInsetY, -kContentInsetX,
                                   -kContentInsetY);
}

std::string QKOutlineCellView::actionTextForScene(const QSScene& scene) {
    QSScript* script = scene.GetScript();
    for (auto paragraph = scene.begin(); paragraph != scene.end(); ++paragraph) {
        if (paragraph->GetElementType() != QSElement::kAction)
            continue;
        std::string text = QSStringUtils::FromU16String(paragraph->GetText16());
        // Without a script there is no Action element to ask, and the text stays as written.
        const QSElement* action =
            script ? script->GetElementList().GetElementOfType(QSElement::kAction) : nullptr;
        // All capitals is a style of the element, not part of the paragraph's text, so it is
        // applied to the copy here.
        if (action && (action->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps))
            QSStringUtils::ToUpper(text);
        return text;
    }
    return {};
}

void QKOutlineCellView::setScene(const QSScene& scene) {
    QKSceneCellView::setScene(scene);
    QLineEdit* heading = sceneHeading();
    // The field being edited keeps what the writer typed.
    if (mEditedField != heading) {
        heading->setText(FromUtf8(scene.GetSceneHeading()));
        // The heading of an omitted scene cannot be typed into; an invalid scene is not asked
        // whether it is omitted.
        heading->setReadOnly(scene.IsValid() && scene.IsOmitted());
    }
    sceneNumber()->setText(FromUtf8(scene.GetSceneNumber()));
    pageNumber()->setText("p." + FromUtf8(scene.GetPageNumberText()));
    mActionText->setVisible(mActionVisible);
    // A hidden field keeps its old text, so showing one needs another setScene() to bring it up to
    // date.
    if (mActionVisible)
        mActionText->setText(FromUtf8(actionTextForScene(scene)));
    mTitleText->setVisible(mTitleVisible);
    if (mTitleVisible && mEditedField != mTitleText)
        mTitleText->setText(FromUtf8(scene.GetTitle()));
    mSummaryText->setVisible(mSummaryVisible);
    if (mSummaryVisible)
        mSummaryText->setText(FromUtf8(scene.GetSummaryText()));
    // Comes last, because the positions and the row's height depend on which fields are shown.
    layoutFields();
}

void QKOutlineCellView::layoutFields() {
    const int lineHeight = LineHeight(*sceneHeading());
    // Never left of the left margin: a row 400 wide gives 386, one 20 wide gives 14 rather than 6.
    const int right = std::max(kFieldX, width() - kFieldX);
    sceneNumber()->setGeometry(kFieldX, kTopMargin, 0, lineHeight);
    pageNumber()->setGeometry(right, kTopMargin, 0, lineHeight);
    sceneHeading()->setGeometry(kFieldX, kTopMargin, 0, lineHeight);
    adjustPositionsForSceneHeading();
    adjustOptionalFieldPositions();
}

// layoutFields() resizes the row itself, which raises another resize event; that one changes only
// the height, so the width test keeps it from laying out again.
void QKOutlineCellView::resizeEvent(QResizeEvent* event) {
    QKSceneCellView::resizeEvent(event);
    // The grid widens its rows with its scroll area; their fields follow.
    if (event->oldSize().width() != width())
        layoutFields();
}

// With lines of 20 and all three fields shown, they start at 30, 50 and 70 and the row is 10 + 10
// + 20 + 60 = 100 high. Without the title, the summary moves up to 50 and the height is 80.
void QKOutlineCellView::adjustOptionalFieldPositions() {
    const int fieldWidth = std::max(0, width() - 2 * kFieldX);
    int height = kTopMargin + kBottomMargin + LineHeight(*sceneHeading());
    int y = kTopMargin + LineHeight(*sceneHeading());
    // Top to bottom: the heading line, the action, the title, the summary.
    const auto place = [&](QWidget& field, bool visible) {
        // The caller passes the row's own flags, because Qt's isVisible() is false for a child
        // until its parent is shown.
        if (!visible)
            return;
        const int fieldHeight = LineHeight(field);
        field.setGeometry(kFieldX, y, fieldWidth, fieldHeight);
        y += fieldHeight;
        height += fieldHeight;
    };
    place(*mActionText, mActionVisible);
    place(*mTitleText, mTitleVisible);
    place(*mSummaryText, mSummaryVisible);
    resize(width(), height);
}

void QKOutlineCellView::paintEvent(QPaintEvent*) {
    if (!scene().IsValid())
        return;
    QPainter painter(this);
    const QRectF content = contentBounds();
    // The colour goes first, so the frame, the drop indicator and the selection are drawn over it.
    drawSceneColor(painter, content);
    painter.setPen(Qt::gray);
    painter.drawRect(content);
    drawDropIndicator(painter);
    if (isSelected() && drawSelection()) {
        QPen pen(selectionColor());
        pen.setWidthF(selectionThickness());
        painter.setPen(pen);
        // A pen is centred on its path, so the rectangle moves in by half the thickness: 2 for a
        // thickness of 4. The selection then stays within the content's edges.
        const double half = selectionThickness() / 2;
        painter.drawRect(content.adjusted(half, half, -half, -half));
    }
}

// --- Field edits.

void QKOutlineCellView::abandonEdit() {
    // Every field of a row is a line edit.
    auto* field = static_cast<QLineEdit*>(mEditedField);
    // Cleared before anything else, so an editingFinished that arrives later matches no field and
    // commits nothing.
    mEditedField = nullptr;
    mEditedOffset.reset();
    if (field == nullptr)
        return;
    const bool heading = field == sceneHeading();
    // The typed text gives way to the stored heading or title of the scene the row now shows.
    field->setText(FromUtf8(heading ? scene().GetSceneHeading() : scene().GetTitle()));
    SetBackground(*field, Qt::transparent);
    sendMsg(heading ? kHeadingEditEnded : kTitleEditEnded);
}

void QKOutlineCellView::endFieldEdit(QLineEdit& field, const char* endedName) {
    SetBackground(field, Qt::transparent);
    // Cleared before the focus moves: losing the focus makes the line edit emit editingFinished
    // again, and the commit methods must then find no edit.
    mEditedField = nullptr;
    mEditedOffset.reset();
    // Return ends the edit: the grid takes the keys again, Edit > Undo among them.
    if (field.hasFocus() && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    sendMsg(endedName);
}

void QKOutlineCellView::changeSceneHeading() {
    QLineEdit* heading = sceneHeading();
    // Returns when no heading edit is open, or when the commit below has itself set off the signal
    // again.
    if (mEditedField != heading || mEnding)
        return;
    mEnding = true;
    QSScene edited = editedScene();
    QSScript* script = scene().GetScript();
    std::string text = heading->text().toStdString();
    QSStringUtils::ToUpper(text);
    // Unchanged text makes no undo step and posts nothing, but the edit is still ended below.
    if (edited.IsValid() && script && text != edited.GetSceneHeading()) {
        TrackAnalyticsEvent(QSUsageEvents::kEventEditSceneView, kCardsCategory, "");
        // Read before the heading changes and the scene list is rebuilt; the notification carries
        // it as text, 40 as "40".
        const int offset = edited.GetParagraphIndex();
        {
            // The inner block closes the undo step before the notification goes out, so observers
            // run outside it.
            const QSUndoRecordingScope step(*script->GetSPText(), kHeadingEditAction);
            edited.SetSceneHeading(text);
            script->RebuildSceneList();
        }
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                     std::to_string(offset), script);
    }
    endFieldEdit(*heading, kHeadingEditEnded);
    mEnding = false;
}

void QKOutlineCellView::changeTitle() {
    if (mEditedField != mTitleText || mEnding)
        return;
    mEnding = true;
    QSScene edited = editedScene();
    QSScript* script = scene().GetScript();
    const std::string text = mTitleText->text().toStdString();
    if (edited.IsValid() && script && text != edited.GetTitle()) {
        QSSPText& scriptText = *script->GetSPText();
        const int offset = edited.GetParagraphIndex();
        {
            // The step keeps the edited scene.
            const std::vector<QSScene> scenes{edited};
            // Declared after the vector and so destroyed before it: the vector is still alive when
            // the step closes.
            const QSUndoRecordingScope step(scriptText, kTitleEditAction);
            // Passes the vector's address as an integer, not a copy, so the vector must stay in
            // place for as long as the value is read.
            scriptText.SetUndoValue(kTitleEditAction, reinterpret_cast<std::intptr_t>(&scenes));
            edited.SetTitle(text);
            script->RebuildSceneList();
        }
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                     std::to_string(offset), script);
    }
    endFieldEdit(*mTitleText, kTitleEditEnded);
    mEnding = false;
}
