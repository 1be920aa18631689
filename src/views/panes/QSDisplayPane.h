// The pane of a window as the rest of the program sees it, whatever it shows: the subject of
// the pane's notifications, its display mode, its activation and its selections. Panes without
// one of these keep the empty default.
#pragma once

#include "core/notify/QSSubject.h"
#include "views/panes/QSResolvedRange.h"

#include <list>
#include <memory>

class QSPaneNavigator;

class QSDisplayPane : public QSSubject {
public:
    ~QSDisplayPane() override = default;

    // A script pane's 0 page, 1 speed or 2 normal view; a scene pane answers its kind (3 index
    // cards, 5 outline), the Ruru Rired pane 6. Panes without modes ignore the setter.
    virtual void SetDisplayMode(int) {}
    virtual int GetDisplayMode() { return 0; }
    virtual void Activate() {}
    virtual std::list<QSResolvedRange> GetSelections() { return {}; }
    virtual void SetSelections(const std::list<QSResolvedRange>&) {}
    // The new pane takes over what the old one had selected, so that a pane given another
    // panel type goes on showing the same part of the script.
    static void CopySettings(QSDisplayPane& to, QSDisplayPane& from) {
        to.SetSelections(from.GetSelections());
    }
    // The navigator of a pane that is no text display; none by default.
    [[nodiscard]] virtual std::unique_ptr<QSPaneNavigator> CreateNavigator();
};
