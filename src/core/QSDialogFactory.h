// The platform's maker of dialogs, installed in its QSAbstractSingleton holder at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSProgressDialog;
class QSProgressUpdaterImp;
class QSWindow;

class QSDialogFactory {
public:
    virtual ~QSDialogFactory() = default;

    // The display behind one progress updater.
    virtual std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() = 0;
    // A progress display that is not started yet.
    virtual std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow* owner, bool flag1,
                                                                   bool flag2) = 0;
    // A display with a Cancel button, visible at once with the caption and a spinning bar.
    virtual std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()> cancelAction) = 0;
};
