// A dialog factory whose alerts, progress displays and updaters write every call into one log.
// Tests install it with ScopedFake<QSDialogFactory, RecordingDialogFactory>.
#pragma once

#include "core/base/QSDialogType.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSInputFilter.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RecordingProgressDialog : public QSProgressDialog {
public:
    explicit RecordingProgressDialog(std::vector<std::string>& log) : mLog(log) {}
    ~RecordingProgressDialog() override { mLog.push_back("closed"); }
    void SetRange(const QSGenericRange<int>& r) override {
        mLog.push_back("range " + std::to_string(r.start) + "-" + std::to_string(r.end));
    }
    void Increment(int step) override {
        mLog.push_back(std::string("+").append(std::to_string(step)));
    }
    void SetPercent(int percent) override { mLog.push_back(std::to_string(percent) + "%"); }
    void SetMessage(const std::string& message) override { mLog.push_back("'" + message + "'"); }
    bool IsCancelled() override { return true; }
    void SetMinAndLength(int minimum, int length) override {
        mLog.push_back("min " + std::to_string(minimum) + " length " + std::to_string(length));
    }
    void Advance(int) override {}
    void Refresh() override {}

private:
    std::vector<std::string>& mLog;
};

class RecordingUpdaterImp : public QSProgressUpdaterImp {
public:
    explicit RecordingUpdaterImp(std::vector<std::string>& log) : mLog(log) {}
    void Show(const std::string& caption, bool, int maximum, bool) override {
        mLog.push_back("show " + caption + " " + std::to_string(maximum));
    }
    void Hide() override { mLog.push_back("hide"); }
    void SetMessage(const std::string& message) override { mLog.push_back("'" + message + "'"); }
    void SetValue(int value) override { mLog.push_back(std::to_string(value)); }

private:
    std::vector<std::string>& mLog;
};

// A folder chooser that logs its run and answers the folder the factory was told to choose,
// or a cancel when there is none.
class RecordingDirectoryChooser : public QSChooseDirectoryDialogImp {
public:
    RecordingDirectoryChooser(const QSDirectory& initial, const QSDirectory& choice,
                              std::vector<std::string>& log)
        : mDirectory(initial), mChoice(choice), mLog(log) {}
    int Run() override {
        mLog.push_back("choose folder");
        if (mChoice.GetSpec().GetPath().empty())
            return 1;
        mDirectory = mChoice;
        return 0;
    }
    QSDirectory GetDirectory() const override { return mDirectory; }

private:
    QSDirectory mDirectory;
    QSDirectory mChoice;
    std::vector<std::string>& mLog;
};

class RecordingDialogFactory : public QSDialogFactory {
public:
    explicit RecordingDialogFactory(std::vector<std::string>& log) : mLog(log) {}
    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override {
        mLog.push_back("alert " + message + " [" + informativeText + "] " + std::to_string(code) +
                       " kind " + std::to_string(kind.GetType()) + (owner ? " owned" : "") + " [" +
                       firstButton + "|" + secondButton + "]");
        return mAlertAnswer;
    }
    // Logs the title, message and button titles, and presses the button titled mPress (its "&"
    // left out); kNoButton when none is.
    int AlertWithButtons(const std::string& title, const std::string& message,
                         const std::string& informativeText, const std::string& firstButton,
                         const std::string& secondButton, const std::string& thirdButton,
                         bool firstEnabled, bool secondEnabled, bool thirdEnabled,
                         QSWindow* window, std::function<void(int)>) override {
        const auto shown = [](const std::string& button, bool enabled) {
            std::string plain;
            for (const char c : button)
                if (c != '&')
                    plain += c;
            return enabled ? plain : "(" + plain + ")";
        };
        mLog.push_back("ask " + title + ": " + message + " [" + informativeText + "] [" +
                       shown(firstButton, firstEnabled) + "|" +
                       shown(secondButton, secondEnabled) + "|" +
                       shown(thirdButton, thirdEnabled) + "]" + (window ? " owned" : ""));
        if (mPress == shown(firstButton, true))
            return kFirstButton;
        if (mPress == shown(secondButton, true))
            return kSecondButton;
        if (mPress == shown(thirdButton, true))
            return kThirdButton;
        return kNoButton;
    }
    // Logs the alert and dismisses it at once.
    void AlertAsync(const std::string& message, const std::string& informativeText,
                    int32_t code, const QSDialogType&, QSWindow* owner, const std::string&,
                    const std::string&, std::function<void(int)> completion) override {
        mLog.push_back("alert later " + message + " [" + informativeText + "] kind " +
                       std::to_string(code) + (owner ? " owned" : ""));
        if (completion)
            completion(mAlertAnswer);
    }
    std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string&, const std::string&,
                                  const std::string&) override {
        return nullptr;
    }
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override {
        return std::make_unique<RecordingUpdaterImp>(mLog);
    }
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*,
                                                           QSProgressBarKind kind) override {
        static constexpr const char* kKindNames[] = {"busy for an empty range", "busy", "filling"};
        mLog.push_back(std::string("new display ") + kKindNames[static_cast<int>(kind)]);
        return std::make_unique<RecordingProgressDialog>(mLog);
    }
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()>) override {
        mLog.push_back("open " + title + "/" + caption);
        return std::make_unique<RecordingProgressDialog>(mLog);
    }
    std::unique_ptr<QSChooseDirectoryDialogImp>
    CreateChooseDirectoryDialog(const QSDirectory& initial, const std::string& title) override {
        mLog.push_back("folder chooser '" + title + "' in " + initial.GetSpec().GetPath());
        return std::make_unique<RecordingDirectoryChooser>(initial, mChoice, mLog);
    }

    // Logs the panel and answers mOpenChoice.
    std::vector<std::string> RunOpenPanel(const std::vector<std::string>& extensions,
                                          QSWindow* owner) override {
        std::string shown;
        for (const std::string& extension : extensions)
            shown += (shown.empty() ? "" : " ") + extension;
        mLog.push_back("open panel [" + shown + "]" + (owner ? " owned" : ""));
        return mOpenChoice;
    }
    std::vector<std::string> RunTitledOpenPanel(const std::vector<std::string>& extensions,
                                                const std::string& title, const std::string& button,
                                                QSWindow* owner) override {
        std::vector<std::string> chosen = RunOpenPanel(extensions, owner);
        mLog.back() += " \"" + title + "\" \"" + button + "\"";
        return chosen;
    }
    // Logs the panel and answers mSaveChoice, with the suffix added when it has none.
    std::string RunSavePanel(const std::string& name, const std::string& suffix,
                             QSWindow* owner) override {
        mLog.push_back("save panel '" + name + "' " + suffix + (owner ? " owned" : ""));
        if (mSaveChoice.empty() ||
            mSaveChoice.find('.', mSaveChoice.rfind('/') + 1) != std::string::npos)
            return mSaveChoice;
        return mSaveChoice + suffix;
    }

    // Logs the question and answers mStringAnswer, a cancel when there is none. An answer the
    // filter refuses keeps the dialog open, where the writer then cancels.
    StringAnswer AskForString(const std::string& prompt, const std::string& windowTitle,
                              const std::string& initialText, const std::string& defaultButton,
                              const Filter* filter = nullptr) override {
        mLog.push_back("ask string '" + prompt + "' '" + windowTitle + "' '" + initialText + "' [" +
                       defaultButton + "]" + (filter != nullptr ? " filtered" : ""));
        if (!mStringAnswer || (filter != nullptr && !filter->AcceptEntry(*mStringAnswer)))
            return {};
        return {kConfirmed, *mStringAnswer};
    }

    // The folder the writer picks in the choosers made from now on; none cancels.
    QSDirectory mChoice;
    // The files the writer picks in the open panel (none cancels), and the path typed into the
    // save panel (empty cancels).
    std::vector<std::string> mOpenChoice;
    std::string mSaveChoice;
    // The title of the button the writer presses in three-button alerts, and what message
    // alerts answer.
    std::string mPress;
    int mAlertAnswer = 0;
    // The text the writer types into AskForString's dialog; none cancels it.
    std::optional<std::string> mStringAnswer;

private:
    std::vector<std::string>& mLog;
};

// The alerts of a factory's log, without the progress and the other dialogs it noted.
inline std::vector<std::string> AlertsOf(const std::vector<std::string>& log) {
    std::vector<std::string> alerts;
    for (const std::string& entry : log)
        if (entry.rfind("alert ", 0) == 0)
            alerts.push_back(entry);
    return alerts;
}
