// The header and footer labels that only a script can fill: the number of the scene a page
// continues, the nearest paragraph label, and the revision sets.
#pragma once

#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "text/ranges/QSPositionSpec.h"

class QSSPText;

class QSSPHeaderDisplayObject : public QSHeaderDisplayObject {
public:
    // The text must outlive the object.
    QSSPHeaderDisplayObject(int kind, QSSPText& text);

    // The script keeps no revision sets yet: both revision labels are empty.
    std::string GetLabelText(int page) override;

private:
    QSPositionSpec PageStart(int page);

    QSSPText& mScriptText;
};
