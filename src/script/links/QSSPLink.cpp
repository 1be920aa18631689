/*
 * Finds a link's card afresh on each call: it locks the weakly held text, then searches that
 * text's script by identifier.
 */
#include "script/links/QSSPLink.h"

#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

namespace qs::link {

std::shared_ptr<QSListItem> SPLink<QSListItem>::Resolve() {
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (!text || text->GetScript() == nullptr)
        return nullptr;
    return text->GetScript()->FindListItem(GetTargetUUID());
}

} // namespace qs::link
