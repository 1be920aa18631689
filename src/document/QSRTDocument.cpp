#include "document/QSRTDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "document/QSSaveAsFormatProvider.h"

std::shared_ptr<QSSaveAsFormatImp> QSRTDocument::GetSaveAsFormat(const std::string& name) {
    QSSaveAsFormatProvider* provider = QSAbstractSingleton<QSSaveAsFormatProvider>::Instance();
    return provider ? provider->GetSaveAsFormat(*this, name) : nullptr;
}
