// What a collaboration session knows of one shared document: the document and the session
// identifier of the writer who hosts it.
#pragma once

#include <cstdint>
#include <memory>

class QSDocument;

struct QSCollabDocumentInfo {
    std::weak_ptr<QSDocument> document;
    // The writer who brought the document into the session.
    std::uint64_t hostSessionID = 0;
    // The writer who holds control of it, and the holder recorded with it.
    std::uint64_t controlSessionID = 0;
    std::uint64_t lastControlSessionID = 0;
};
