// A print platform for tests: the page and paper rectangles it reports, and how often the print
// area read them. Tests install it with ScopedFake<QSPrintFactory, FakePrintFactory>.
#pragma once

#include "core/documents/QSPrintAreaImp.h"
#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/ui/QSPrintSpec.h"

#include <memory>

// Print settings as the fake platform reports them, and how often they were read.
struct FakePrintSettings {
    QSGenericRect<int> mPage;
    QSGenericRect<int> mPaper;
    int mRefreshCount = 0;
};

class FakePrintArea : public QSPrintAreaImp {
public:
    explicit FakePrintArea(FakePrintSettings& settings) : mSettings(settings) {}

    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument&) override { return {}; }
    int GetTopMargin(const QSPrintSpec&) override { return 0; }
    int GetBottomMargin(const QSPrintSpec&) override { return 0; }
    QSGenericRect<int> GetContextPageRect(const QSPrintContext&) override { return {}; }
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext&) override { return {}; }
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext&) override { return {}; }

    void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) override {
        ++mSettings.mRefreshCount;
        page = mSettings.mPage;
        paper = mSettings.mPaper;
    }

private:
    FakePrintSettings& mSettings;
};

class FakePrintFactory : public QSPrintFactory {
public:
    explicit FakePrintFactory(FakePrintSettings& settings) : mSettings(settings) {}

    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override {
        return std::make_unique<FakePrintArea>(mSettings);
    }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec&) override {
        return nullptr;
    }

private:
    FakePrintSettings& mSettings;
};

