// The revision manager's delegate of a script text: when the active revision set changes, each
// dual dialogue of the script takes the revision mark found in its columns again.
// Defined with the revision marks (script/pagemarks/QSSPRevisionMgrDelegate.cpp).
#pragma once

#include "script/revisions/QSRevisionMgrDelegate.h"

class QSSPText;

class QSSPRevisionMgrDelegate : public QSRevisionMgrDelegate {
public:
    // The text owns the delegate.
    explicit QSSPRevisionMgrDelegate(QSSPText& text) : mText(text) {}

    void DidChangeActiveRevision() override;

private:
    QSSPText& mText;
};
