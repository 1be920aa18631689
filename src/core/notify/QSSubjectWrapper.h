// Carries a core subject pointer as the object of a mirrored platform notification; it never
// dereferences the pointer, and two wrappers are equal when they wrap the same one.
#pragma once

class QSSubject;

class QSSubjectWrapper {
public:
    explicit QSSubjectWrapper(QSSubject* subject = nullptr) { SetSubject(subject); }

    QSSubject* GetSubject() const { return mSubject; }
    void SetSubject(QSSubject* subject) { mSubject = subject; }

    bool operator==(const QSSubjectWrapper& other) const { return mSubject == other.mSubject; }

private:
    QSSubject* mSubject = nullptr; // not owned
};
