/*
 * Hands creation to the installed singleton creator; with none installed, callers must accept
 * null.
 */
#include "windows/wrappers/QSTagDisplayMgrCreator.h"

std::unique_ptr<QSWindowTagDisplay> QSTagDisplayMgrCreator::Make(QSSPWindow& window) {
    if (QSTagDisplayMgrCreator* creator = QSAbstractSingleton<QSTagDisplayMgrCreator>::Instance())
        return creator->Create(window);
    return nullptr;
}
