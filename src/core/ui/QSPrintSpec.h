// The print settings of a document: printer, paper and the pages to print, over the platform's
// implementation.
#pragma once

#include <memory>
#include <string>

class QSPrintContextImp;

// The platform's print settings derive from it; the page-range text is kept here.
class QSPrintSpecImp {
public:
    virtual ~QSPrintSpecImp() = default;

    // A new job on the destination the settings send their pages to, shared by the handles of
    // the job; null when they reach none, as the settings of a document that cannot print.
    [[nodiscard]] virtual std::shared_ptr<QSPrintContextImp> CreatePrintContext() const {
        return nullptr;
    }

    // The pages to print as the print dialog wrote them; empty means all pages.
    virtual std::string GetPageRange() const { return mPageRange; }
    virtual void SetLandscape() {}
    // A custom paper of that size in inches, in whole points, keeping the orientation.
    virtual void SetPaperSize(double widthInches, double heightInches);

    void SetPageRange(const std::string& pageRange) { mPageRange = pageRange; }

private:
    std::string mPageRange;
};

// The print settings of a document that has none.
class QSNullPrintSpecImp : public QSPrintSpecImp {};

// Copies share the implementation, so a page range set through one is seen through all.
class QSPrintSpec {
public:
    // The empty specification, which prints nothing.
    QSPrintSpec() = default;
    // Shares the implementation; a newly made one is taken over.
    explicit QSPrintSpec(std::shared_ptr<QSPrintSpecImp> imp) : mImp(std::move(imp)) {}

    QSPrintSpecImp* GetImp() const { return mImp.get(); }
    bool IsEmpty() const { return mImp == nullptr; }

    // Null for the empty print spec.
    [[nodiscard]] std::shared_ptr<QSPrintContextImp> CreatePrintContext() const;
    // An empty specification answers all pages and ignores the changes.
    std::string GetPageRange() const { return mImp ? mImp->GetPageRange() : std::string(); }
    void SetPageRange(const std::string& pageRange);
    void SetLandscape();
    void SetPaperSize(double widthInches, double heightInches);

private:
    std::shared_ptr<QSPrintSpecImp> mImp;
};
