// A tag definition (a "tag" to the writer): one named thing of a category, with the
// one-directional links to other definitions, stored as a keyed structured stream.
#pragma once

#include "core/base/QSUUID.h"
#include "core/streams/QSStructuredStream.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QSTagDefinition : public QSStructuredStream {
public:
    using Links = std::set<QSUUID>;

    // No name, nil IDs, number 0: what a stream is read into.
    QSTagDefinition() = default;
    QSTagDefinition(std::string name, const QSUUID& id, const QSUUID& categoryID,
                    std::int32_t number);
    QSTagDefinition(const QSTagDefinition&) = default;
    QSTagDefinition& operator=(const QSTagDefinition&) = default;

    const std::string& GetName() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const QSUUID& GetID() const { return mID; }
    void SetID(const QSUUID& id) { mID = id; }
    const QSUUID& GetCategoryID() const { return mCategoryID; }
    void SetCategoryID(const QSUUID& id) { mCategoryID = id; }
    // The running number the manager gave it; kept by the document file, not by the stream.
    std::int32_t GetNumber() const { return mNumber; }
    void SetNumber(std::int32_t number) { mNumber = number; }
    const Links& GetLinks() const { return mLinks; }
    Links& GetLinks() { return mLinks; }
    void SetLinks(const Links& links) { mLinks = links; }
    bool HasLink(const QSUUID& id) const { return mLinks.count(id) != 0; }

    bool operator==(const QSTagDefinition& other) const;
    bool operator!=(const QSTagDefinition& other) const { return !(*this == other); }

    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

private:
    std::string mName;
    QSUUID mID{};
    QSUUID mCategoryID{};
    std::int32_t mNumber = 0;
    Links mLinks;
};
