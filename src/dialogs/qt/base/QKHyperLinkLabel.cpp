/*
 * Shows a text as a link when its target is a web address, and as plain text otherwise. The
 * checked target is kept in mTarget, and a click opens that rather than the address in the markup.
 */
#include "dialogs/qt/base/QKHyperLinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {
constexpr Qt::TextInteractionFlags kAway = Qt::LinksAccessibleByMouse;
constexpr Qt::TextInteractionFlags kOver = Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse;

QUrl WebAddress(const QString& text) {
    // Needs a host and an http or https scheme; a mailto or file target gives an empty QUrl, which
    // means no link.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return {};
    return url;
}
} // namespace

QKHyperLinkLabel::QKHyperLinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(kAway);
    // With this off, QLabel emits linkActivated instead of opening the link itself.
    setOpenExternalLinks(false);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QLabel::linkActivated, this, &QKHyperLinkLabel::openLink);
}

void QKHyperLinkLabel::setupWithText(const QString& text, const QString& targetUrl) {
    mTarget = WebAddress(targetUrl);
    // The label renders rich text, so a "<" in the text must be escaped to show as itself.
    const QString shown = text.toHtmlEscaped();
    setText(mTarget.isEmpty()
                ? shown
                : QStringLiteral("<a href=\"%1\" style=\"color: blue; text-decoration: underline\">"
                                 "%2</a>")
                      .arg(QString::fromUtf8(mTarget.toEncoded()).toHtmlEscaped(), shown));
    setToolTip(targetUrl);
}

void QKHyperLinkLabel::openLink(const QString& /*link*/) {
    if (!mTarget.isEmpty())
        QDesktopServices::openUrl(mTarget);
}

// The text can be selected only while the pointer is over the label, which takes the focus for
// that time and gives it up on leaving.
void QKHyperLinkLabel::enterEvent(QEnterEvent* event) {
    setTextInteractionFlags(kOver);
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::MouseFocusReason);
    QLabel::enterEvent(event);
}

void QKHyperLinkLabel::leaveEvent(QEvent* event) {
    if (hasFocus())
        clearFocus();
    setTextInteractionFlags(kAway);
    setFocusPolicy(Qt::NoFocus);
    QLabel::leaveEvent(event);
}

void QKHyperLinkLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // Emitted on the press, not the release, and anywhere on the label, even without a target.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
