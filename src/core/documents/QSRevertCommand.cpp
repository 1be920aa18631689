/*
 * Asks before giving up changes, then leaves the reload to the platform document. A true result
 * from Execute means only that there was a document: cancelling, or having no dialog factory,
 * gives true as well.
 */
#include "core/documents/QSRevertCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/ui/QSDialogFactory.h"

bool QSRevertCommand::Execute() {
    if (mDocument == nullptr)
        return false;
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return true;
    QSPlatformDocument* platform = mDocument->GetPlatformDocument();
    const int answer = factory->AlertWithButtons(
        "",
        "Do you want to revert to the most recently saved revision of the document \"" +
            mDocument->GetTitle() + "\"?",
        "Your current changes will be lost.", "Revert", "Cancel", "", true, true, false,
        platform != nullptr ? platform->GetWindow() : nullptr, nullptr);
    // The question appears even without a platform document, hence the check here. Revert may put
    // another document in this one's place, so mDocument is not used after it.
    if (answer == QSDialogFactory::kFirstButton && platform != nullptr)
        platform->Revert();
    return true;
}

bool QSRevertCommand::Update(QSCommandUIObject& element) {
    const QSPlatformDocument* platform =
        mDocument != nullptr ? mDocument->GetPlatformDocument() : nullptr;
    element.SetEnabled(platform != nullptr && platform->HasFile() && mDocument->IsModified());
    return true;
}
