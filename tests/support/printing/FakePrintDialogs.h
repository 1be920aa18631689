// A common dialog factory whose print dialog answers as told without showing a panel, and a
// Format Assistant whose question before the check and whose check answer as told; both log
// what they were asked. Tests install them with ScopedFake.
#pragma once

#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "core/ui/QSPrintDialog.h"
#include "printing/QSFormatAssistantFactory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Gives the print panel and the question before a format check answers that are fixed beforehand.
// Each of the two factories owns a log and hands the dialogs it makes a reference to it, so a
// dialog must not be used once its factory is gone. The answers are copied into a dialog when it
// is made, so changing a factory's fields affects only dialogs made later.
class AnsweringPrintDialog : public QSPrintDialog {
public:
    AnsweringPrintDialog(bool confirm, std::vector<std::string>& log)
        : mConfirm(confirm), mLog(log) {}
    // Both arguments are ignored, so the print settings stay as the caller passed them whatever
    // the answer is.
    bool RunPrintPanel(const QSPrintSpec&, bool) override {
        mLog.push_back(mConfirm ? "print panel confirmed" : "print panel cancelled");
        return mConfirm;
    }

private:
    bool mConfirm;
    std::vector<std::string>& mLog;
};

class AnsweringCommonDialogFactory : public QSCommonDialogFactory {
public:
    explicit AnsweringCommonDialogFactory(bool confirm = true) : mConfirm(confirm) {}
    bool ShowFontDialog() override { return false; }
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string&, const std::string&, std::int32_t,
                                   bool) override {
        return nullptr;
    }
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument&) override {
        return std::make_unique<AnsweringPrintDialog>(mConfirm, mLog);
    }
    std::unique_ptr<QSPrintDialog> CreateGenericPrintDialog() override {
        // Both kinds of print dialog log the same line, so this count is what tells a plain one
        // from a document's.
        ++mGenericDialogs;
        return std::make_unique<AnsweringPrintDialog>(mConfirm, mLog);
    }

    bool mConfirm;
    std::vector<std::string> mLog;
    // How many of the dialogs made were the plain one, for no document in particular.
    int mGenericDialogs = 0;
};

class AnsweringPreScanWindow : public QSPreScanDialogImp {
public:
    AnsweringPreScanWindow(int answer, bool dontAsk, bool scanOff, std::vector<std::string>& log)
        : mAnswer(answer), mDontAsk(dontAsk), mScanOff(scanOff), mLog(log) {}
    int RunModal() override {
        mLog.push_back("asked");
        return mAnswer;
    }
    bool IsDontAskAgain() const override { return mDontAsk; }
    bool IsScanOff() const override { return mScanOff; }

private:
    int mAnswer;
    bool mDontAsk;
    bool mScanOff;
    std::vector<std::string>& mLog;
};

class AnsweringFormatAssistant : public QSFormatAssistantFactory {
public:
    struct PreScan {
        int mAnswer = QSPreScanDialogImp::kPrintNow;
        bool mDontAskAgain = false;
        bool mScanOff = false;
    };

    void ShowFormatAssistant() override { mLog.push_back("assistant shown"); }
    std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() override {
        return nullptr;
    }
    int RunFormatPreScan(QSTextInterface&, QSWindow*) override {
        mLog.push_back("scanned");
        // The text is not examined; mScanPasses alone decides between 1 and 0.
        return mScanPasses ? 1 : 0;
    }
    std::unique_ptr<QSPreScanDialogImp> CreatePreScanDialog() override {
        // An empty mPreScan, as at the start, yields null and nothing logs "asked". A default
        // PreScan yields a window that answers kPrintNow with both flags false.
        if (!mPreScan)
            return nullptr;
        return std::make_unique<AnsweringPreScanWindow>(
            mPreScan->mAnswer, mPreScan->mDontAskAgain, mPreScan->mScanOff, mLog);
    }

    std::optional<PreScan> mPreScan;
    bool mScanPasses = true;
    // The window's "asked" lands here beside "scanned" and "assistant shown", so a test can check
    // their order.
    std::vector<std::string> mLog;
};
