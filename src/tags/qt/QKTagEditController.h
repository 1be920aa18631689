// The tag edit controller of a Qt script window: it places, opens and hides the window's tag
// popover, which it owns.
#pragma once

#include "tags/QSTagEditController.h"

#include <QPointer>

class QKTagDisplayMgr;
class QKTagEditViewController;

class QKTagEditController : public QSTagEditController {
public:
    explicit QKTagEditController(QKTagDisplayMgr& displayMgr);
    ~QKTagEditController() override;

    // Whether the spelling window is on screen.
    bool IsSpellingWindowVisible() override;
    bool Show(const QSResolvedRange& range) override;
    void Hide() override;
    bool IsShown() override;
    void RefreshTables() override;
    void TextScrolled(const QSGenericPoint<int>& position) override;

    // Null once the window took its frame down.
    QKTagEditViewController* GetViewController() const { return mViewController; }
    QKTagDisplayMgr& GetQKDisplayMgr() const;

    // How far the text may scroll before the popover closes, in points.
    static constexpr int kScrollTolerance = 50;

private:
    QPointer<QKTagEditViewController> mViewController;
};
