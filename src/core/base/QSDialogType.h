// The kind of an alert (which buttons it has), shared by value between the dialog users.
#pragma once

#include <memory>

// The platform's dialog factory gives each kind its meaning.
class QSDialogTypeImp {
public:
    explicit QSDialogTypeImp(int type) : mType(type) {}
    virtual ~QSDialogTypeImp() = default;

    int GetType() const { return mType; }

private:
    int mType;
};

class QSDialogType {
public:
    // Takes ownership of the implementation; copies share it.
    explicit QSDialogType(std::unique_ptr<QSDialogTypeImp> imp);

    int GetType() const { return mImp->GetType(); }
    QSDialogTypeImp* GetImp() const { return mImp.get(); }
    bool operator==(const QSDialogType& other) const { return GetType() == other.GetType(); }

private:
    std::shared_ptr<QSDialogTypeImp> mImp;
};
