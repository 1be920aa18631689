#include "script/tags/QSTagsDefinitionLinksDataStream.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/tags/QSTagDefinition.h"

QSTagsDefinitionLinksDataStream::QSTagsDefinitionLinksDataStream(QSTagDefinition* definition)
    : QSStructuredStream(kStreamType), mDefinition(definition) {}

QSTagsDefinitionLinksDataStream::QSTagsDefinitionLinksDataStream(const QSUUID& link)
    : QSStructuredStream(kStreamType), mLink(link) {}

std::vector<QSStructuredStream::ReadFunctor> QSTagsDefinitionLinksDataStream::GetReadFunctors() {
    return {{0, [this](QSIStream& stream) {
                 stream >> mLink;
                 if (mDefinition)
                     mDefinition->GetLinks().insert(mLink);
             }}};
}

std::vector<QSStructuredStream::WriteFunctor>
QSTagsDefinitionLinksDataStream::GetWriteFunctors() const {
    return {{0, [this](QSOStream& stream) { stream << mLink; }}};
}
