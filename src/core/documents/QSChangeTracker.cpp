/*
 * Stores the state and, when it is tracking and the writers have no current index, adds the
 * current writer.
 */
#include "core/documents/QSChangeTracker.h"

#include "core/documents/QSWriter.h"
#include "core/documents/QSWriterManager.h"

void QSChangeTracker::SetTrackingState(uint8_t state) {
    mState = state;
    QSWriterManager* writers = state == kTracking ? GetWriterManager() : nullptr;
    if (writers && writers->GetCurrentWriterIndex() == -1)
        writers->AddWriter(QSWriter::GetCurrentWriter());
}
