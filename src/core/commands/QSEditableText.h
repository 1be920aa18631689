// A document's text as the core sees it: something that may be closed to editing. The text
// layer's QSTextInterface is one, so documents of that layer answer their texts where the core
// asks for this.
#pragma once

class QSEditableText {
public:
    virtual ~QSEditableText() = default;

    // True while the text may not be edited.
    virtual bool IsReadOnly() = 0;
};
