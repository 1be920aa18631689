// A dialog factory whose progress updaters and alerts log what they are asked to show.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"

#include <memory>
#include <string>
#include <vector>

class FakeProgressUpdaterImp : public QSProgressUpdaterImp {
public:
    explicit FakeProgressUpdaterImp(std::vector<std::string>& log) : mLog(log) {}
    void Show(const std::string&, bool, int maximum, bool) override {
        mLog.push_back("show " + std::to_string(maximum));
    }
    void Hide() override { mLog.push_back("hide"); }
    void SetMessage(const std::string&) override {}
    void SetValue(int value) override { mLog.push_back("value " + std::to_string(value)); }

private:
    std::vector<std::string>& mLog;
};

class FakeProgressDialogFactory : public QSDialogFactory {
public:
    explicit FakeProgressDialogFactory(std::vector<std::string>& log) : mLog(log) {}
    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override {
        mLog.push_back("alert " + message + " [" + informativeText + "] " + std::to_string(code) +
                       " kind " + std::to_string(kind.GetType()) + (owner ? " owned" : "") + " [" +
                       firstButton + "|" + secondButton + "]");
        return 0;
    }
    std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string&, const std::string&,
                                  const std::string&) override {
        return nullptr;
    }
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override {
        return std::make_unique<FakeProgressUpdaterImp>(mLog);
    }
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*, bool, bool) override {
        return nullptr;
    }
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string&, const std::string&,
                                    std::function<void()>) override {
        return nullptr;
    }

private:
    std::vector<std::string>& mLog;
};

// Installs the fake for one test and removes it afterwards.
class ScopedFakeProgressDisplay {
public:
    ScopedFakeProgressDisplay() {
        QSAbstractSingleton<QSDialogFactory>::Instance(
            std::make_unique<FakeProgressDialogFactory>(mLog));
    }
    ~ScopedFakeProgressDisplay() { QSAbstractSingleton<QSDialogFactory>::Instance(nullptr, true); }
    const std::vector<std::string>& Log() const { return mLog; }

private:
    std::vector<std::string> mLog;
};
