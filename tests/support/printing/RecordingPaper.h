// A print platform on which scene printing is seen: print settings whose paper the orientation
// and custom sizes change, jobs that log their pages on a graphics that logs what it draws, and
// a print area that answers each job's own paper. Tests install the factory with ScopedFake.
#pragma once

#include "core/documents/QSPrintAreaImp.h"
#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/ui/QSPrintSpec.h"
#include "printing/QSPrintPreviewContext.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSPrintContext.h"

#include <memory>
#include <string>
#include <vector>

// A paper job that logs its pages, drawing on a graphics that logs what it draws.
class LoggedPreviewContext : public QSPrintPreviewContext {
public:
    LoggedPreviewContext(const QSGraphics& graphics, const QSGenericRect<int>& paper,
                         std::vector<std::string>& log)
        : QSPrintPreviewContext(graphics, paper), mLog(log) {}
    bool BeginDocument(const std::string& name) override {
        mLog.push_back("job " + name);
        return mOpens;
    }

    bool mOpens = true;
    void BeginPage() override { mLog.push_back("page"); }

private:
    std::vector<std::string>& mLog;
};

// Print settings whose paper the orientation and custom sizes change, as the platform's do.
class PaperSpec : public QSPrintSpecImp {
public:
    explicit PaperSpec(std::vector<std::string>& log) : mLog(log) {}
    std::shared_ptr<QSPrintContextImp> CreatePrintContext() const override {
        auto context = std::make_shared<LoggedPreviewContext>(
            QSGraphics(std::make_shared<RecordingGraphicsImp>(mLog)), Paper(), mLog);
        context->mOpens = mOpens;
        return context;
    }
    void SetLandscape() override { mLandscape = true; }
    void SetPaperSize(double width, double height) override {
        mWidth = static_cast<int>(width * 72);
        mHeight = static_cast<int>(height * 72);
    }
    QSGenericRect<int> Paper() const {
        return mLandscape ? QSGenericRect<int>{0, 0, mHeight, mWidth}
                          : QSGenericRect<int>{0, 0, mWidth, mHeight};
    }

    // Whether its jobs open, as a printer that accepts them.
    bool mOpens = true;
    int mWidth = 612;
    int mHeight = 792;
    bool mLandscape = false;

private:
    std::vector<std::string>& mLog;
};

// The print area of a job is the job's own paper.
class ContextArea : public QSPrintAreaImp {
public:
    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument&) override { return {}; }
    int GetTopMargin(const QSPrintSpec&) override { return 0; }
    int GetBottomMargin(const QSPrintSpec&) override { return 0; }
    QSGenericRect<int> GetContextPageRect(const QSPrintContext& context) override {
        return context.GetImp()->GetPageRect();
    }
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext& context) override {
        return context.GetImp()->GetPageRect();
    }
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext& context) override {
        return context.GetImp()->GetPageRect();
    }
    void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) override {
        page = paper = {0, 0, 612, 792};
    }
};

// New print settings are the paper the test gives, when it gives one.
class ContextPrintFactory : public QSPrintFactory {
public:
    std::shared_ptr<QSPrintSpecImp> mNewSpec;

    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override {
        return std::make_unique<ContextArea>();
    }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override {
        return mNewSpec ? mNewSpec : std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec&) override {
        return nullptr;
    }
};
