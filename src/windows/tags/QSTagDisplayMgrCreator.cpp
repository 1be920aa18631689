/*
 * Runs RebuildAll on a new tag display manager before handing it over. Make's fallback creator is
 * a temporary that lives only until Create returns.
 */
#include "windows/tags/QSTagDisplayMgrCreator.h"

#include "windows/tags/QSTagDisplayMgr.h"

std::unique_ptr<QSTagDisplayMgr> QSTagDisplayMgrCreator::Create(QSSPWindow& window) {
    auto manager = std::make_unique<QSTagDisplayMgr>(window);
    manager->RebuildAll();
    return manager;
}

std::unique_ptr<QSTagDisplayMgr> QSTagDisplayMgrCreator::Make(QSSPWindow& window) {
    if (QSTagDisplayMgrCreator* creator = QSAbstractSingleton<QSTagDisplayMgrCreator>::Instance())
        return creator->Create(window);
    return QSTagDisplayMgrCreator().Create(window);
}
