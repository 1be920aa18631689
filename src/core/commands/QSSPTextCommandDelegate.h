// The command delegate of a script text: the local or collaboration delegate decides whether an
// edit may run now.
#pragma once

#include "core/commands/QSCommandDelegate.h"

class QSSPText;

class QSSPTextCommandDelegate : public QSCommandDelegate<QSSPText> {
public:
    // What the text tells its delegate: its selection moved, its characters changed at the
    // offset (delta > 0 inserted, < 0 removed), or it goes away.
    virtual void SelectionChanged(QSSPText*) {}
    virtual void TextChanged(QSSPText*, int /*offset*/, int /*delta*/) {}
    virtual void TextDestroyed(QSSPText*) {}
};
