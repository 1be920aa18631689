// The window that shows the acknowledgments text: the libraries and data the program is built
// on, read from the resources' "Acknowledgments.txt". One window at a time; closing it ends it,
// and the next request makes a new one.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class QKAcknowledgmentsWindow : public QDialog {
    Q_OBJECT

public:
    // The shown window, made and filled when there is none; raised and made active.
    static QKAcknowledgmentsWindow* Show();
    // The window that exists now, or null.
    static QKAcknowledgmentsWindow* Shown();

    QString text() const;

private:
    QKAcknowledgmentsWindow();
    ~QKAcknowledgmentsWindow() override;

    QPlainTextEdit* mText;
};
