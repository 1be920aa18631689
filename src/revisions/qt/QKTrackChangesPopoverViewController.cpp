/*
 * Fills, places, shows and hides the frame that presents one tracked change. The change stored by
 * setData reaches the labels when show runs, either called directly or at the end of the delay
 * begun by startPopupTimer. After filling the labels, show calls place and installs the frame as
 * an event filter on the application; closePopover and the destructor take the filter off. Button
 * clicks, keys and opening menus go to the controller, which supplies the text view and its script
 * text and carries out the commands.
 */
#include "revisions/qt/QKTrackChangesPopoverViewController.h"

#include "core/collab/QSCollabFactory.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "revisions/qt/QKTrackChangesPopoverController.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKStyleBridge.h"
#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKViewLocks.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kMaximum16Bit = 65535;

QToolButton* MakeButton(const char* title, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(title));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus in the text.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// "Added: text" or "Deleted: text", the label and its colon in bold, the lines of the change
// kept.
QString ChangeLine(const style_info& style, const QString& change) {
    // A change that carries the deletion mark counts as deleted, even if it was also a tracked
    // addition.
    const bool deleted = style.styles[QSStyleEntries::kTrackedDeletion] != 0;
    // Escaping comes before the breaks are put in, or the <br> tags would be escaped too. The pair
    // \r\n goes before its single characters so that it gives one break: "a<b\r\nc" becomes
    // "a&lt;b<br>c".
    QString text = change.toHtmlEscaped();
    text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    text.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // One call fills both places, so a "%1" typed in the change itself stays as it is.
    return QStringLiteral("<b>%1:</b> %2").arg(deleted ? "Deleted" : "Added", text);
}

QString TimeStampText(const style_info& style) {
    const bool deleted = style.styles[QSStyleEntries::kTrackedDeletion] != 0;
    const qint64 seconds =
        deleted ? style.tracked_deletion_timestamp : style.tracked_addition_timestamp;
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

// The name and colour the popover shows for the writer: in a collaboration session those the
// session knows, and for what it leaves out (an unknown writer, no colour picked) the document's.
std::pair<std::string, QSColor> ShownWriter(const QSWriter& writer) {
    // The document's name and colour are the starting values, and the session replaces each of
    // them separately.
    std::pair<std::string, QSColor> shown{writer.GetName(), writer.GetColor()};
    const std::shared_ptr<QSCollabController> session = QSCollabFactory::GetInstalledController();
    if (!session || !session->IsInSession() || writer.GetID().empty())
        return shown;
    // The users are keyed by session, not by writer, so the writer is searched for by identifier
    // and the first match ends the search.
    for (const auto& [id, user] : session->GetUsersBySessionID()) {
        if (user.writerID != writer.GetID())
            continue;
        if (!user.name.empty())
            shown.first = user.name;
        const QSColor* picked = user.color ? &*user.color : nullptr;
        // A colour with all four components zero counts as not picked. Black with a non-zero alpha
        // is a real choice and is taken.
        const bool emptyColor = !picked || (picked->GetRed() == 0 && picked->GetGreen() == 0 &&
                                            picked->GetBlue() == 0 && picked->GetAlpha() == 0.0);
        if (!emptyColor)
            shown.second = *picked;
        break;
    }
    return shown;
}

void SetTextColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace

QKTrackChangesPopoverViewController::QKTrackChangesPopoverViewController(
    QKTrackChangesPopoverController& controller)
    : QFrame(nullptr), mController(controller), mWriterField(new QLabel(this)),
      mTimeStampField(new QLabel(this)), mChangesField(new QLabel(this)),
      mAcceptButton(MakeButton("Accept", this)), mRejectButton(MakeButton("Reject", this)),
      mPreviousButton(MakeButton("Previous", this)), mNextButton(MakeButton("Next", this)) {
    // The frame starts without a parent; place puts it into the view's window before it is first
    // shown. From then on that window owns it and deletes it, which is why the controller holds it
    // through a QPointer.
    setObjectName(QStringLiteral("TrackChangesPopover"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget::hide();

    QFont writerFont = QApplication::font();
    writerFont.setPointSize(kWriterPointSize);
    writerFont.setWeight(QFont::DemiBold);
    mWriterField->setFont(writerFont);
    SetTextColor(*mTimeStampField, QPalette::WindowText,
                 QColor::fromRgba64(kTimeStampGrey, kTimeStampGrey, kTimeStampGrey, kMaximum16Bit));
    // ChangeLine produces markup, so the format is set to rich text rather than left to the
    // label's detection.
    mChangesField->setTextFormat(Qt::RichText);
    mChangesField->setWordWrap(true);
    for (QLabel* field : {mWriterField, mTimeStampField, mChangesField}) {
        field->setFocusPolicy(Qt::NoFocus);
        field->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(mWriterField);
    heading->addStretch();
    heading->addWidget(mTimeStampField);
    layout->addLayout(heading);
    layout->addWidget(mChangesField);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mAcceptButton);
    buttons->addWidget(mRejectButton);
    buttons->addStretch();
    buttons->addWidget(mPreviousButton);
    buttons->addWidget(mNextButton);
    layout->addLayout(buttons);

    connect(mAcceptButton, &QToolButton::clicked, this, [this] { performAcceptClick(); });
    connect(mRejectButton, &QToolButton::clicked, this, [this] { performRejectClick(); });
    connect(mPreviousButton, &QToolButton::clicked, this, [this] { performNavigation(true); });
    connect(mNextButton, &QToolButton::clicked, this, [this] { performNavigation(false); });

    mPopupTimer.setSingleShot(true);
    mPopupTimer.setInterval(kPopupDelayMilliseconds);
    connect(&mPopupTimer, &QTimer::timeout, this, [this] {
        // The timer is single-shot and has already run out here. The guards in show are checked
        // now, not when the delay began, so a focus that moved away meanwhile keeps the popover
        // closed.
        clearTimer();
        show();
    });
}

QKTrackChangesPopoverViewController::~QKTrackChangesPopoverViewController() {
    // The window can delete the frame while it is showing, without closePopover having run.
    qApp->removeEventFilter(this);
}

void QKTrackChangesPopoverViewController::setData(const QSTrackChangesPopoverData& data) {
    // Labels and position stay as they are until the next show, while rect() answers with the new
    // change at once.
    mData = data;
}

void QKTrackChangesPopoverViewController::startPopupTimer() {
    // Each call begins the full delay again: a second call after 300 ms shows the popover 800 ms
    // after the first.
    clearTimer();
    mPopupTimer.start();
}

void QKTrackChangesPopoverViewController::clearTimer() {
    mPopupTimer.stop();
}

void QKTrackChangesPopoverViewController::show() {
    const bool wasShown = isVisible();
    // The hover block holds back only a new popover; one that is already up may be filled again.
    // Each early return in this method leaves a visible popover open with its old contents.
    if (!wasShown && mController.IsHoverBlocked())
        return;
    // Only while the writer works in this text: not over another window's focus.
    QKRozavTextView& view = mController.textView();
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != &view && !isAncestorOf(focus)))
        return;
    if (!mController.scriptText())
        return;
    if (wasShown)
        closePopover();

    mChangesField->setText(
        ChangeLine(mData.style, QString::fromStdString(mData.changeText.CStr())));
    const auto [name, color] = ShownWriter(mData.writer);
    const QColor writerColor = QKToQColor(color);
    mWriterField->setText(QString::fromStdString(name));
    SetTextColor(*mWriterField, QPalette::WindowText, writerColor);
    mTimeStampField->setText(TimeStampText(mData.style));
    for (QToolButton* button : {mAcceptButton, mRejectButton})
        SetTextColor(*button, QPalette::ButtonText, writerColor);

    // The labels must be filled before this, since place takes the frame's size from their
    // contents. It also has to come before showing, because a change of parent hides a widget.
    place();
    qApp->installEventFilter(this);
    // The qualified name is needed: a plain show() would call this method again without end.
    QWidget::show();
    raise();
}

void QKTrackChangesPopoverViewController::place() {
    QKRozavTextView& view = mController.textView();
    QWidget* window = view.window();
    if (parentWidget() != window)
        setParent(window, Qt::Widget);
    // The width and height used below are valid only after this.
    adjustSize();
    const QPoint topLeft = view.mapTo(window, QPoint(mData.rect.x, mData.rect.y));
    const QRect change(topLeft,
                       QSize(std::max(0, mData.rect.width), std::max(0, mData.rect.height)));
    const int offset = QKTrackChangesPopoverController::kApexOffset;
    // With a change at x 500 and 60 wide, the popover starts at 574. If it is 300 wide in a window
    // of 800 it would end at 874, so it goes to the left instead, at 500 - 14 - 300 = 186. With
    // too little room there as well, it starts at 0 and may cover the change.
    int x = change.x() + change.width() + offset;
    if (x + width() > window->width())
        x = std::max(0, change.x() - offset - width());
    const int centre = change.y() + change.height() / 2;
    // The popover is centred on the change and then kept inside the window: a centre at 30 and a
    // height of 100 give -20, which becomes 0. The inner max keeps the upper bound from falling
    // below 0 when the popover is taller than the window, as std::clamp requires.
    const int y = std::clamp(centre - height() / 2, 0, std::max(0, window->height() - height()));
    move(x, y);
}

void QKTrackChangesPopoverViewController::closePopover() {
    qApp->removeEventFilter(this);
    if (isVisible())
        QWidget::hide();
}

void QKTrackChangesPopoverViewController::performAcceptClick() {
    if (QSSPText* text = mController.scriptText())
        mController.AcceptChange(*text);
    // The popover closes even when the view no longer holds a script text and nothing was
    // accepted.
    mController.HidePopover();
}

void QKTrackChangesPopoverViewController::performRejectClick() {
    if (QSSPText* text = mController.scriptText())
        mController.RejectChange(*text);
    mController.HidePopover();
}

void QKTrackChangesPopoverViewController::performNavigation(bool previous) {
    QSSPText* text = mController.scriptText();
    if (text == nullptr)
        return;
    // The change found is placed in the view's coordinates, which the text answers only while
    // it draws into the view.
    QKRozavTextView& view = mController.textView();
    // Both guards must live until PerformNavigation returns; they are released in reverse order,
    // the drawing preparation before the display lock.
    const QKDisplayLock display(view);
    const StSetDrawPrepMgr scope(view.displayPane(), text);
    mController.PerformNavigation(*text, previous);
}

void QKTrackChangesPopoverViewController::keyPressEvent(QKeyEvent* event) {
    mController.HidePopover();
    // The text view gets a copy of the key event, sent synchronously, so the copy can live on the
    // stack.
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->text(),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QApplication::sendEvent(&mController.textView(), &typed);
}

bool QKTrackChangesPopoverViewController::eventFilter(QObject* watched, QEvent* event) {
    // As a filter on the application this sees the events of other objects too, so it tests the
    // event type first. The event is passed on, and the menu still opens.
    if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
        mController.HidePopover();
    return QFrame::eventFilter(watched, event);
}
