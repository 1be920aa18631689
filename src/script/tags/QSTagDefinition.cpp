#include "script/tags/QSTagDefinition.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/tags/QSTagStreamID.h"
#include "script/tags/QSTagsDefinitionLinksDataStream.h"

#include <utility>

namespace {
enum Key : std::int32_t { kIDKey = 0, kNameKey = 1, kCategoryKey = 2, kLinkKey = 3 };
} // namespace

QSTagDefinition::QSTagDefinition(std::string name, const QSUUID& id, const QSUUID& categoryID,
                                 std::int32_t number)
    : mName(std::move(name)), mID(id), mCategoryID(categoryID), mNumber(number) {}

bool QSTagDefinition::operator==(const QSTagDefinition& other) const {
    return mName == other.mName && mID == other.mID && mCategoryID == other.mCategoryID &&
           mNumber == other.mNumber && mLinks == other.mLinks;
}

std::vector<QSStructuredStream::ReadFunctor> QSTagDefinition::GetReadFunctors() {
    return {
        {kIDKey, [this](QSIStream& stream) { mID = QSReadTagStreamID(stream); }},
        {kNameKey, [this](QSIStream& stream) { stream.ReadString(mName); }},
        {kCategoryKey, [this](QSIStream& stream) { mCategoryID = QSReadTagStreamID(stream); }},
        {kLinkKey,
         [this](QSIStream& stream) {
             QSTagsDefinitionLinksDataStream link(this);
             stream.ReadObject(link);
         }},
    };
}

std::vector<QSStructuredStream::WriteFunctor> QSTagDefinition::GetWriteFunctors() const {
    std::vector<WriteFunctor> members;
    members.push_back({kIDKey, [this](QSOStream& stream) { stream << mID; }});
    members.push_back({kNameKey, [this](QSOStream& stream) { stream.WriteString(mName); }});
    for (const QSUUID& link : mLinks)
        members.push_back({kLinkKey, [link](QSOStream& stream) {
                               stream.WriteObject(QSTagsDefinitionLinksDataStream(link));
                           }});
    members.push_back({kCategoryKey, [this](QSOStream& stream) { stream << mCategoryID; }});
    return members;
}
