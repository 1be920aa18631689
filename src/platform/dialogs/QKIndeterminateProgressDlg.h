// The busy window of the common dialog factory: a title, a message, a bar without a value and,
// when asked for, a Cancel button that ends a modal session.
#pragma once

#include "core/ui/QSIndeterminateProgressDlg.h"

#include <QDialog>
#include <QPointer>

class QKIndeterminateProgressDlg : public QSIndeterminateProgressDlg {
public:
    // The parent may be null.
    QKIndeterminateProgressDlg(std::string title, std::string actionText, std::int32_t showCancel,
                               bool modal, QWidget* parent = nullptr);
    // Closes the window.
    ~QKIndeterminateProgressDlg() override;

    // A modal window returns only when Stop or its Cancel ends the session; a modeless one shows
    // and returns at once.
    void Run() override;
    void Stop() override;

    bool IsModal() const { return mModal; }
    bool WasCancelled() const { return mCancelled; }
    QDialog* GetWindow() const { return mWindow; }

private:
    bool mModal;
    bool mCancelled = false;
    QPointer<QDialog> mWindow;
};
