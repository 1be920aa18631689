// What a collaboration session knows of one shared document: the document and the session
// identifier of the writer who hosts it.
#pragma once

#include <cstdint>
#include <memory>

class QSDocument;

struct QSCollabDocumentInfo {
    std::weak_ptr<QSDocument> document;
    std::uint64_t hostSessionID = 0;
};
