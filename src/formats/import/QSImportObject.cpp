/*
 * Runs an importer's steps through an action runner, between the two notifications that bracket
 * the opening of a document. Import reports no result of its own: afterwards the caller asks
 * ConsumedInput and WasCancelled.
 */
#include "formats/import/QSImportObject.h"

#include "core/base/QSScopedAction.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "formats/import/QSImportStrings.h"

#include <utility>

QSImportObject::QSImportObject(QSRozavText* target, QSIStream* input, std::string sourceName)
    : mTarget(target), mInput(input), mSourceName(std::move(sourceName)) {}

int QSImportObject::Import(bool showProgress) {
    const std::string caption =
        QSStringResourceMgr::GetString(QSImportStrings::kOpeningCaption) + mSourceName;
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSIncrementalActionRunner runner(nullptr, caption, this, showProgress, true);
    // Displays hold back their selection notices while a document opens: a step that throws
    // must not leave them waiting.
    const QSScopedAction opening(
        [&center] {
            center.PostNotification(QSNotificationNames::kDocumentIsBeingOpened, nullptr);
        },
        [&center] {
            center.PostNotification(QSNotificationNames::kDocumentFinishedOpening, nullptr);
        });
    runner.Run();
    // Reached only when Run returns; after an exception the flag keeps its earlier value.
    mCancelled = runner.WasCancelled();
    return 0;
}

bool QSImportObject::ConsumedInput() const {
    // An empty stream counts as consumed.
    return mInput->Tell() == mInput->Size();
}
