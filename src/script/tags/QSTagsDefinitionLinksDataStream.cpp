/*
 * Carries a single link identifier through a keyed stream: built with a definition, it reads the
 * link and adds it to that definition's links; built with a link, it writes it.
 */
#include "script/tags/QSTagsDefinitionLinksDataStream.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagStreamID.h"

QSTagsDefinitionLinksDataStream::QSTagsDefinitionLinksDataStream(QSTagDefinition* definition)
    : QSStructuredStream(kStreamType), mDefinition(definition) {}

QSTagsDefinitionLinksDataStream::QSTagsDefinitionLinksDataStream(const QSUUID& link)
    : QSStructuredStream(kStreamType), mLink(link) {}

std::vector<QSStructuredStream::ReadFunctor> QSTagsDefinitionLinksDataStream::GetReadFunctors() {
    return {{0, [this](QSIStream& stream) {
                 // A nil identifier still shows in GetLink, but it is kept out of the definition's
                 // links.
                 mLink = QSReadTagStreamID(stream);
                 if (mDefinition && !mLink.is_nil())
                     mDefinition->GetLinks().insert(mLink);
             }}};
}

std::vector<QSStructuredStream::WriteFunctor>
QSTagsDefinitionLinksDataStream::GetWriteFunctors() const {
    return {{0, [this](QSOStream& stream) { stream << mLink; }}};
}
