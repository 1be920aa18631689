/*
 * Reads the owner's remote writer index anew at each call, narrowed to 16 bits.
 */
#include "collabedit/QSCollabWriterManagerDelegate.h"

#include "collabedit/QSSPTextCollabCommandDelegate.h"

int16_t QSCollabWriterManagerDelegate::GetCurrentWriterIndex() {
    return static_cast<int16_t>(mOwner.GetRemoteWriterIndex());
}
