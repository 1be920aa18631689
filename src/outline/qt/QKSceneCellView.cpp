/*
 * Lays out and paints what the kinds of scene cell share, and keeps a field edit tied to its scene
 * while the script changes around it. beginFieldEdit records the scene's offset and heading;
 * editedScene and followEditedScene pass both to findEditedScene, which looks the scene up again
 * and corrects the offset. What happens in the fields leaves the cell through sendMsg as a signal.
 */
#include "outline/qt/QKSceneCellView.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "outline/qt/QKCellFields.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The content inside the cell's edges.
constexpr int kContentInset = 5;
// Between a shown scene number and the heading.
constexpr int kNumberGap = 9;

int WidthWithM(const QLabel& label) {
    return QFontMetrics(label.font()).horizontalAdvance(label.text() + "M");
}

} // namespace

QKSceneCellView::QKSceneCellView(const QString& reuseIdentifier, QWidget* parent,
                                 QLineEdit* heading)
    : VZCollectionViewCell(reuseIdentifier, parent), mSceneNumber(new QLabel(this)),
      mSceneHeading(heading ? heading : new QLineEdit), mPageNumber(new QLabel(this)) {
    // From here Qt deletes the heading together with the cell, whether it was passed in or made
    // here.
    mSceneHeading->setParent(this);
    mSceneHeading->setFrame(false);
    mPageNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSelectionColor(Qt::black);
    setSelectionThickness(4);
    setDrawSelection(true);
}

QRectF QKSceneCellView::contentBounds() const {
    return QRectF(rect()).adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset);
}

// With mBaseX 5 and a number measuring 30, the number spans 5 to 35 and the heading starts at 44.
// A page label ending at 300 and measuring 40 starts at 260, which leaves the heading 216. Without
// a number both its width and the gap are 0, and the heading starts at 5.
void QKSceneCellView::adjustPositionsForSceneHeading() {
    QRect number = mSceneNumber->geometry();
    number.moveLeft(mBaseX);
    int gap = 0;
    if (!mSceneNumber->text().isEmpty()) {
        number.setWidth(WidthWithM(*mSceneNumber));
        gap = kNumberGap;
    } else {
        number.setWidth(0);
    }
    mSceneNumber->setGeometry(number);
    // The page label keeps its right edge.
    QRect page = mPageNumber->geometry();
    // Not QRect::right(), which is one less than x plus width. Since setX moves the left edge
    // alone and so alters the width, setWidth has to follow it.
    const int right = page.x() + page.width();
    const int measured =
        QFontMetrics(mPageNumber->font()).horizontalAdvance("M" + mPageNumber->text());
    page.setX(right - measured);
    page.setWidth(measured);
    mPageNumber->setGeometry(page);
    QRect heading = mSceneHeading->geometry();
    const int numberRight = number.x() + number.width();
    const int x = numberRight > mBaseX ? numberRight + gap : mBaseX;
    heading.setX(x);
    // Never negative, even when the label reaches over the heading's start.
    heading.setWidth(std::max(0, page.x() - x));
    mSceneHeading->setGeometry(heading);
}

void QKSceneCellView::setDrawDropIndicatorOnSide(int side) {
    if (side == mDropIndicatorSide)
        return;
    mDropIndicatorSide = side;
    repaint();
}

void QKSceneCellView::setDocumentModified() {
    QSScript* script = mScene.GetScript();
    if (script == nullptr || !script->GetSPText())
        return;
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 script->GetSPText()->AsSubject());
}

void QKSceneCellView::sendMsg(const char* name) {
    emit sceneViewNotification(QString::fromLatin1(name), index(), cellIdentifier());
}

void QKSceneCellView::drawSceneColor(QPainter& painter, const QRectF& rect) {
    QColor fill = Qt::white;
    if (mScene.IsValid()) {
        const QSColor color = mScene.GetColor().GetColor();
        // Channels are cut from 16 bits to the 8 that QColor takes, so 40000 becomes 156. An
        // invalid scene or one without a colour stays white.
        if (color != QSColor::kNone)
            fill =
                QColor::fromRgb(color.GetRed() >> 8, color.GetGreen() >> 8, color.GetBlue() >> 8);
    }
    painter.fillRect(rect, fill);
}

// The mark fills the margin between the cell's edge and its content. In a cell 200 by 100 with an
// inset of 5, kAfter paints a strip 190 wide and 5 high at x 5, y 95. kNoSide falls to the default
// and paints nothing.
void QKSceneCellView::drawDropIndicator(QPainter& painter) {
    const QRectF content = contentBounds();
    const QRectF bounds = rect();
    const double vertical = content.top() - bounds.top();
    const double horizontal = content.left() - bounds.left();
    QRectF mark;
    switch (mDropIndicatorSide) {
    case kBefore:
        mark = QRectF(content.left(), bounds.top(), content.width(), vertical);
        break;
    case kAfter:
        mark = QRectF(content.left(), content.bottom(), content.width(), vertical);
        break;
    case kLeft:
        mark = QRectF(bounds.left(), content.top(), horizontal, content.height());
        break;
    case kRight:
        mark = QRectF(content.right(), content.top(), horizontal, content.height());
        break;
    default:
        return;
    }
    painter.fillRect(mark, Qt::red);
}

void QKSceneCellView::hideEvent(QHideEvent* event) {
    // The field being edited would keep the focus out of sight.
    if (isAncestorOf(focusWidget()) && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    VZCollectionViewCell::hideEvent(event);
}

QSScene QKSceneCellView::findEditedScene(int& offset, const std::string& heading) const {
    QSScript* script = mScene.GetScript();
    if (script == nullptr || !script->GetSPText())
        return {};
    QSSPText* text = script->GetSPText().get();
    const int count = script->GetSceneCount();
    // The remembered offset is tried first, but the heading must match as well, because another
    // scene may stand there by now.
    const QSScene atOffset(offset, text);
    if (script->GetSceneIndex(atOffset) < count && atOffset.GetSceneHeading() == heading)
        return atOffset;
    // Edits before the scene moved its heading: the one scene with that heading is it. Two
    // scenes with the same heading leave it unknown, and the edit is not committed.
    QSScene found;
    for (int index = 0; index < count; ++index) {
        const QSScene candidate = script->GetScene(index);
        if (candidate.GetSceneHeading() != heading)
            continue;
        if (found.IsValid())
            return {};
        found = candidate;
    }
    // Say the edit began at paragraph 40 and two paragraphs were inserted above: the scan finds
    // the scene at 42 and stores 42, so the next call succeeds at once. A failed search leaves the
    // offset as it was.
    if (found.IsValid())
        offset = found.GetParagraphIndex();
    return found;
}

void QKSceneCellView::uppercaseHeading() {
    QLineEdit* heading = sceneHeading();
    const int caret = heading->cursorPosition();
    std::string text = heading->text().toStdString();
    QSStringUtils::ToUpper(text);
    const QString upper = QKCellFields::FromUtf8(text);
    // Setting equal text would needlessly clear the field's undo history and selection.
    if (upper == heading->text())
        return;
    heading->setText(upper);
    // setText puts the caret at the end, so it is moved back; the bound covers a text that came
    // out shorter.
    heading->setCursorPosition(std::min(caret, int(upper.size())));
}

// A second call for the same field changes nothing, so the edit stays bound to the scene it began
// on even if the cell shows another one since. The heading kept is the scene's, not the text in
// the field, which may hold uncommitted typing. The message goes out last, when listeners can
// already query the edit.
void QKSceneCellView::beginFieldEdit(QWidget& field, const char* name) {
    if (mEditedField == &field)
        return;
    mEditedField = &field;
    mEditedOffset = scene().IsValid() ? std::optional<int>(scene().GetParagraphIndex())
                                      : std::nullopt;
    mEditedHeading = scene().GetSceneHeading();
    sendMsg(name);
}

QSScene QKSceneCellView::editedScene() const {
    if (!mEditedOffset)
        return {};
    return findEditedScene(*mEditedOffset, mEditedHeading);
}

// Gives -1 without an edit, when the scene is gone or cannot be told from a twin, and when the
// cell has no script. Though const, it may move mEditedOffset through findEditedScene.
int QKSceneCellView::followEditedScene() const {
    const QSScene edited = editedScene();
    QSScript* script = scene().GetScript();
    return edited.IsValid() && script ? script->GetSceneIndex(edited) : -1;
}

void QKSceneCellView::setHeadingLineFont(const QSFontSpec& font) {
    using namespace QKCellFields;
    const QColor darkBlue = QColor::fromRgb(0, 0, 40000 >> 8);
    const QColor darkRed = QColor::fromRgb(40000 >> 8, 0, 0);
    sceneHeading()->setFont(FontWithStyle(font, QSFontSpec::kBold | QSFontSpec::kAllCaps));
    SetTextColor(*sceneHeading(), darkBlue);
    pageNumber()->setFont(FontWithStyle(font, QSFontSpec::kBold));
    SetTextColor(*pageNumber(), darkBlue);
    sceneNumber()->setFont(FontWithStyle(font, QSFontSpec::kBold));
    SetTextColor(*sceneNumber(), darkRed);
}
