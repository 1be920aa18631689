// The header and footer labels that only a script can fill: the number of the scene a page
// continues, the nearest paragraph label, and the revision sets.
#pragma once

#include "enginetext/headers/QSHeaderDisplayObject.h"

class QSSPText;

class QSSPHeaderDisplayObject : public QSHeaderDisplayObject {
public:
    // The text must outlive the object.
    QSSPHeaderDisplayObject(int kind, QSSPText& text);

    // The script keeps no revision sets yet: both revision labels are empty.
    std::string GetLabelText(int page) override;

private:
    // Of the scene whose heading is the nearest at or before the offset; empty before the
    // first heading.
    std::string GetSceneNumberAt(int offset);
    // The label of the nearest labelled paragraph at or before the offset.
    std::string GetParagraphLabelAt(int offset);

    QSSPText& mScriptText;
};
