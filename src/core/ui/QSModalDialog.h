// The owner of one platform dialog that runs modally.
#pragma once

#include <memory>

// Holds sole ownership of a platform dialog and forwards RunModal to it. The pointer is
// dereferenced unchecked, so it must not be null.
template <typename Imp> class QSModalDialog {
public:
    explicit QSModalDialog(std::unique_ptr<Imp> imp) : mImp(std::move(imp)) {}
    virtual ~QSModalDialog() = default;
    QSModalDialog(const QSModalDialog&) = delete;
    QSModalDialog& operator=(const QSModalDialog&) = delete;

    int RunModal() { return mImp->RunModal(); }

protected:
    Imp& GetImp() const { return *mImp; }

private:
    std::unique_ptr<Imp> mImp;
};
