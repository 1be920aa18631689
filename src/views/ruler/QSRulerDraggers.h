// The two drags a ruler runs, one at a time: a tab moved, added or dragged off, and an indent
// marker moved (the left one with the first line, when pressed by its handle).
#pragma once

#include "core/events/QSMouseListener.h"
#include "text/formats/QSParagraphDesc.h"
#include "views/ruler/QSRulerObjects.h"

#include <memory>

class QSRuler;

class QSTabDragger : public QSMouseListener {
public:
    explicit QSTabDragger(QSRulerContext& context) : mContext(context) {}

    QSMouseListener* Start(QSRulerTab& source);
    // Drops a drag that will not end, as when the ruler changes its client.
    void Cancel();

    void BeginDrag(const QSMouseEvent& event) override;
    void MouseMoved(const QSMouseEvent& event) override;
    void EndDrag(const QSMouseEvent& event) override;

private:
    void WriteTabStops(double oldPosition, double newPosition);

    QSRulerContext& mContext;
    std::unique_ptr<QSRulerTab> mCopy;
    QSRulerTab* mSource = nullptr;
};

class QSMarginMarkerDragger : public QSMouseListener {
public:
    explicit QSMarginMarkerDragger(QSRulerContext& context) : mContext(context) {}

    // With a partner (the first-line marker under a left marker's handle) both move together.
    QSMouseListener* Start(QSRulerMarginMarker& source, QSRulerMarginMarker* partner);
    void Cancel();

    void BeginDrag(const QSMouseEvent& event) override;
    void MouseMoved(const QSMouseEvent& event) override;
    void EndDrag(const QSMouseEvent& event) override;

private:
    // Where the dragged marker may go for a snapped pointer, in inches.
    double Limit(double snapped) const;
    QSParagraphDesc ChangedIndents() const;

    QSRulerContext& mContext;
    std::unique_ptr<QSRulerMarginMarker> mCopy;
    std::unique_ptr<QSRulerMarginMarker> mPartnerCopy;
    QSRulerMarginMarker* mSource = nullptr;
    QSRulerMarginMarker* mPartner = nullptr;
    QSParagraphDesc mDesc;
    bool mMoveBoth = false;
};
