/*
 * Every text change runs through textDidChange, which compares the fitted height with the one last
 * set and announces only a real difference. sizeHint asks the same calculation, so layout and
 * fixed height follow one rule.
 */
#include "views/qt/widgets/QKTextField.h"

#include "core/notify/QSNotificationCenter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

QKTextField::QKTextField(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int frame = 2 * frameWidth();
    const int margins = static_cast<int>(std::ceil(2 * document()->documentMargin()));
    // The base class is named because sizeHint would otherwise run the override here, which reads
    // mMinSize before it is set.
    mMinSize = QSize(QPlainTextEdit::sizeHint().width(),
                     fontMetrics().lineSpacing() + frame + margins);
    mHeight = mMinSize.height();
    setFixedHeight(mHeight);
    connect(this, &QPlainTextEdit::textChanged, this, &QKTextField::textDidChange);
}

int QKTextField::fittedHeight() const {
    if (!hasFocus() || toPlainText().isEmpty())
        return mMinSize.height();
    // A plain text's layout measures its height in lines, wrapped ones included.
    const int lines =
        std::max(document()->blockCount(),
                 static_cast<int>(document()->documentLayout()->documentSize().height()));
    // With a line spacing of 16 and a minimum of 26, extra is 10: three lines want 58, and ten
    // lines want 170 but are held at 130.
    const int extra = mMinSize.height() - fontMetrics().lineSpacing();
    const int wanted = lines * fontMetrics().lineSpacing() + extra;
    return std::clamp(wanted, mMinSize.height(), kMostLines * mMinSize.height());
}

QSize QKTextField::sizeHint() const {
    return QSize(mMinSize.width(), fittedHeight());
}

void QKTextField::textDidChange() {
    const int height = fittedHeight();
    if (height == mHeight)
        return;
    mHeight = height;
    setFixedHeight(height);
    updateGeometry();
    QSNotificationCenter::The().PostNotification(kResizeNotification, nullptr);
    emit heightChanged(height);
}
