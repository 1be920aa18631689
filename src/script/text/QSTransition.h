// A transition paragraph, upper-cased: one part, which completion offers the transitions for.
#pragma once

#include "script/text/QSTextElement.h"

class QSTransition : public QSTextElement {
public:
    explicit QSTransition(QSSPText& text);

    int GetPartAt(int position) const override;
    int GetNextPart(int position) const override;
};
