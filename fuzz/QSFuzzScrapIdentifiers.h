// The identifiers that scraps read from damaged data make up: they are fresh random ones, which
// the targets write as the nil identifier, so that their output does not depend on chance.
#pragma once

#include "core/base/QSUUID.h"
#include "enginetext/scrap/QSRozavScrapBase.h"
#include "script/scrap/QSSPScrapText.h"

#include <string>

// An identifier the input does not spell is such a fresh one.
inline void QSFuzzSettleIdentifier(QSUUID& id, const std::string& input) {
    if (input.find(QSUUIDTools::ToString(id)) == std::string::npos)
        id = QSUUIDTools::Nil();
}

inline void QSFuzzSettleIdentifiers(QSRozavScrapBase& scrap, const std::string& input) {
    QSUUID id = scrap.GetUUID();
    QSFuzzSettleIdentifier(id, input);
    scrap.SetUUID(id);
}

// The scrap's own identifier and those of its list-item links.
inline void QSFuzzSettleIdentifiers(QSSPScrapText& scrap, const std::string& input) {
    QSFuzzSettleIdentifiers(static_cast<QSRozavScrapBase&>(scrap), input);
    for (auto& link : scrap.GetListItemLinks())
        QSFuzzSettleIdentifier(link.second, input);
}
