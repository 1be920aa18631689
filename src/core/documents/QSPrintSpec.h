// The print settings of a document, over the printing layer's implementation.
#pragma once

#include <memory>

// The printing subsystem derives its print settings from it.
class QSPrintSpecImp {
public:
    virtual ~QSPrintSpecImp() = default;
};

// The print settings of a document that has none.
class QSNullPrintSpecImp : public QSPrintSpecImp {};

class QSPrintSpec {
public:
    // Takes the newly made implementation.
    explicit QSPrintSpec(std::unique_ptr<QSPrintSpecImp> imp) : mImp(std::move(imp)) {}

    QSPrintSpecImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<QSPrintSpecImp> mImp;
};
