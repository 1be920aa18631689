// The look of an alert (a note or a warning), shared by value between the dialog users; its
// buttons are the alert type that the call names beside it.
#pragma once

#include <memory>

// The platform's dialog factory gives each code its look: 0 a note, 1 a warning.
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

// The four dialog types of alerts: notes and questions share the code 0, cautions and stops 1.
inline const QSDialogType QSDialogTypeNote{std::make_unique<QSDialogTypeImp>(0)};
inline const QSDialogType QSDialogTypeCaution{std::make_unique<QSDialogTypeImp>(1)};
inline const QSDialogType QSDialogTypeStop{std::make_unique<QSDialogTypeImp>(1)};
inline const QSDialogType QSDialogTypeQuestion{std::make_unique<QSDialogTypeImp>(0)};
