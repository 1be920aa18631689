// Makes the author of the command being applied the current writer of the shared script, so
// that what the command inserts and the changes it records are theirs on every copy.
#pragma once

#include "core/documents/QSWriterManager.h"

class QSSPTextCollabCommandDelegate;

class QSCollabWriterManagerDelegate : public QSWriterManagerDelegate {
public:
    explicit QSCollabWriterManagerDelegate(const QSSPTextCollabCommandDelegate& owner)
        : mOwner(owner) {}
    // -1 while no command is applied.
    int16_t GetCurrentWriterIndex() override;

private:
    const QSSPTextCollabCommandDelegate& mOwner;
};
