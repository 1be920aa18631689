// Lets the application have a say in a document's life.
#pragma once

class QSDocumentDelegate {
public:
    virtual ~QSDocumentDelegate() = default;
    // Whether the document may close now.
    virtual bool CanClose() = 0;
};
