// One link of a tag definition as it travels in the definition's keyed stream ("pDLi").
#pragma once

#include "core/base/QSUUID.h"
#include "core/streams/QSStructuredStream.h"

#include <vector>

class QSTagDefinition;

class QSTagsDefinitionLinksDataStream : public QSStructuredStream {
public:
    // "pDLi" read big-endian.
    static constexpr std::int32_t kStreamType = 0x70444C69;

    // For reading: the link read goes into the definition's links.
    explicit QSTagsDefinitionLinksDataStream(QSTagDefinition* definition);
    // For writing the link.
    explicit QSTagsDefinitionLinksDataStream(const QSUUID& link);

    const QSUUID& GetLink() const { return mLink; }

    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

private:
    QSTagDefinition* mDefinition = nullptr; // not owned
    QSUUID mLink{};
};
