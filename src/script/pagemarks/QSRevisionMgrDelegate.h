// What the revisions' manager tells the text it marks: the revision set being marked changed.
// The script text makes its own and keeps it for the manager.
#pragma once

class QSRevisionMgrDelegate {
public:
    virtual ~QSRevisionMgrDelegate() = default;

    virtual void DidChangeActiveRevision() = 0;
};
