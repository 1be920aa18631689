// A print factory whose default printer has a given page, or none at all.
#pragma once

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaImp.h"
#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/ui/QSPrintSpec.h"

#include <memory>
#include <optional>

namespace qs::test {

// Stands in for the platform's printing with one optional page rectangle. The factory passes it to
// each print area it creates, and the area reports it through RefreshPageCache or throws when
// there is none. Margins are zero, and the remaining rectangles are default ones whatever the page
// is.
class FakePrinterArea : public QSPrintAreaImp {
public:
    explicit FakePrinterArea(std::optional<QSGenericRect<int>> page) : mPage(page) {}

    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument&) override { return {}; }
    int GetTopMargin(const QSPrintSpec&) override { return 0; }
    int GetBottomMargin(const QSPrintSpec&) override { return 0; }
    QSGenericRect<int> GetContextPageRect(const QSPrintContext&) override { return {}; }
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext&) override { return {}; }
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext&) override { return {}; }
    void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) override {
        // Throws before either rectangle is assigned, so the caller's values stay as they were.
        if (!mPage)
            throw QSNoDefaultPrinterException();
        // Paper and page are the same rectangle, so there is no border between them.
        page = paper = *mPage;
    }

private:
    std::optional<QSGenericRect<int>> mPage;
};

// Without a page, the platform has no default printer.
class FakePrinterFactory : public QSPrintFactory {
public:
    explicit FakePrinterFactory(std::optional<QSGenericRect<int>> page) : mPage(page) {}

    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override {
        // The area holds its own copy of the page and does not depend on the factory living on.
        return std::make_unique<FakePrinterArea>(mPage);
    }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        // Each call makes a new object, so no two specs share state through it.
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec&) override {
        // There is no session to print with, so code that needs one cannot run on this factory.
        return nullptr;
    }

private:
    std::optional<QSGenericRect<int>> mPage;
};

} // namespace qs::test
