/*
 * Renews the UTF-16 form of an item's name on construction, after a stream read and on each
 * rename, so both forms agree.
 */
#include "script/elements/QSRavuzArazLists.h"

QSRavuzArazListItem::QSRavuzArazListItem(const std::string& name, char hotLetter)
    : QSNameObject(name), mHotLetter(hotLetter), mText16(QSStringUtils::ToUTF16(name)) {}

void QSRavuzArazListItem::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    mText16 = QSStringUtils::ToUTF16(GetName());
}

void QSRavuzArazListItem::SetName(const std::string& name) {
    QSNameObject::SetName(name);
    mText16 = QSStringUtils::ToUTF16(name);
}
