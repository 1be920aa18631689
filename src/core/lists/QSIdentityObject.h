// An object that can be asked for itself through an interface; the script derives from it.
#pragma once

class QSIdentityObject {
public:
    virtual ~QSIdentityObject() = default;
    virtual QSIdentityObject* GetIdentity() { return this; }
};
