// Owns a cancellable progress display for the length of a long operation.
#pragma once

#include <memory>
#include <string>

class QSProgressDialog;

class QSProgressDialogHolder {
public:
    // Opens the display at once; without a dialog factory nothing is shown.
    QSProgressDialogHolder(const std::string& title, const std::string& caption);
    QSProgressDialogHolder(const QSProgressDialogHolder&) = delete;
    QSProgressDialogHolder& operator=(const QSProgressDialogHolder&) = delete;
    // Closes the display.
    ~QSProgressDialogHolder();

    void SetMessage(const std::string& message);
    bool IsCancelled();

private:
    std::unique_ptr<QSProgressDialog> mDialog;
};
