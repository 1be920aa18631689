// A label that shows a clickable web link. It takes the focus and lets its text be selected only
// while the pointer is over it, so it keeps neither once the pointer leaves.
#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

class QKHyperLinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit QKHyperLinkLabel(QWidget* parent = nullptr);

    // Shows the text as a link to the address, which is also the tool tip. Only a web address
    // (http or https) opens when the link is clicked; any other still shows the text.
    void setupWithText(const QString& text, const QString& targetUrl);
    // The address the link opens; empty when it opens nothing.
    const QUrl& targetUrl() const { return mTarget; }

signals:
    // The label was clicked, after the link's own handling.
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void openLink(const QString& link);

    QUrl mTarget;
};
