/*
 * Gives the document window a central container without margins or spacing, so a view added later
 * fills it.
 */
#include "windows/qt/titlepage/QKTitlePageWindow.h"

#include <QVBoxLayout>
#include <QWidget>

QKTitlePageWindow::QKTitlePageWindow(QSRozavDocument& document)
    : QKQuillstoneDocumentWindow(document), mTextView(new QWidget) {
    auto* layout = new QVBoxLayout(mTextView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(mTextView);
}
