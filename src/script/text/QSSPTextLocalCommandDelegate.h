// The command delegate a script text starts with: outside a collaboration session every edit
// may run at once.
#pragma once

#include "script/text/QSSPTextCommandDelegate.h"
#include "text/regions/QSRangeRegion.h"

class QSSPTextLocalCommandDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return true; }
    // The ranges the delegate keeps follow every change of the characters.
    void DidInsertDelete(QSSPText* text, int offset, int delta) override {
        QSSPTextCommandDelegate::DidInsertDelete(text, offset, delta);
        mKeptRanges.AdjustForEdit(offset, delta);
    }
    QSRangeRegion& GetKeptRanges() { return mKeptRanges; }

    // The writer's selection keeps the dual dialogue open while it lies inside the range; one
    // that also takes the return after the range's last paragraph still counts as inside.
    bool IsSelectionInRange(QSSPText* text, const QSGenericRange<int>& range,
                            const QSGenericRange<int>* selection) override;

private:
    QSRangeRegion mKeptRanges;
};
