#include "platform/QKStringResourceFactory.h"

#include "core/base/QSXMLStringMgr.h"

std::string QKStringResource::GetString() {
    const QSXMLStringMgr* manager = QSXMLStringMgr::Instance();
    return manager ? manager->GetString(std::to_string(mID)) : std::string();
}

std::unique_ptr<QSStringResourceImp> QKStringResourceFactory::CreateResource(unsigned id) {
    // Ids above the signed range are the negative ones, as callers that pass -5 mean.
    return std::make_unique<QKStringResource>(static_cast<int>(id));
}
