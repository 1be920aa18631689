// What a revision manager tells the text it marks: the active revision set is about to change,
// and has changed.
#pragma once

class QSRevisionMgrDelegate {
public:
    virtual ~QSRevisionMgrDelegate() = default;

    virtual void WillChangeActiveRevision() {}
    virtual void DidChangeActiveRevision() {}
};
