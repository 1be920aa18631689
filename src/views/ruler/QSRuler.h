// The ruler above a text pane, without its platform: it shows the selection's indents and tab
// stops as markers, turns presses into drags, and writes the result back to its pane.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/notify/QSObserver.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"
#include "views/ruler/QSRulerDraggers.h"
#include "views/ruler/QSRulerObjects.h"

#include <array>
#include <memory>
#include <vector>

class QSGraphics;
class QSMouseEvent;
class QSMouseListener;
class QSRulerClient;

// The platform subclass supplies the rectangle, the origin (the view x of the page's left edge)
// and repainting, and feeds its mouse events to the Handle operations. Coordinates are the
// ruler's own (0 = the page's left edge) unless said otherwise.
class QSRuler : public QSObserver {
public:
    // A new tab can be started while at most this many tab stops are stored.
    static constexpr std::size_t kMaxStoredTabStops = 30;
    // The delayed events of this name die with the ruler.
    static constexpr const char* kEventName = "Ruler Event";

    QSRuler();
    QSRuler(const QSRuler&) = delete;
    QSRuler& operator=(const QSRuler&) = delete;
    ~QSRuler() override;

    void Notify(const QSNotification& notification) override;
    // A null client leaves the ruler empty: it shows nothing and starts no drag.
    virtual void SetClient(QSRulerClient* client, bool tabsEnabled);
    virtual bool IsVisible() = 0;
    // The listener that follows the press, or null.
    virtual QSMouseListener* MouseDown(const QSMouseEvent& event);
    virtual int GetOrigin() = 0;
    virtual QSGenericRect<int> GetRulerRect() = 0;
    // In view coordinates.
    virtual void InvalidateRect(const QSGenericRect<int>&) {}
    virtual void Redraw() = 0;
    virtual int ToViewX(int x) = 0;
    // Fills the ruler's rectangle, in view coordinates.
    virtual void DrawBackground(QSGraphics& graphics);

    // Draws the part of the view in the rectangle (view coordinates) through an offscreen copy,
    // so that no half-drawn ruler shows; nothing without a client.
    void Draw(QSGraphics& graphics, const QSGenericRect<int>& rect);

    void SetNeedsUpdate() { mNeedsUpdate = true; }
    // The platform's rectangle changed size: every object takes its place again, since the
    // objects stand on the scale, whose height follows the ruler's.
    void RulerRectChanged();
    void Update();
    bool IsReadOnly() const;

    // The platform's mouse entry points, with events in view coordinates.
    void HandleMouseDown(const QSMouseEvent& event);
    void HandleMouseDragged(const QSMouseEvent& event);
    void HandleMouseUp(const QSMouseEvent& event);
    // An exit goes on as a drag while one runs, so a tab pulled off quickly is still removed.
    void HandleMouseExited(const QSMouseEvent& event);
    // An exit's point, moved just outside the ruler when it left through the top or the bottom
    // (an exit reports the last point inside); an exit through a side keeps its y.
    static QSGenericPoint<int> ExitPoint(QSGenericPoint<int> point,
                                         const QSGenericRect<int>& ruler);

    // Services for the ruler's objects and drags.
    QSRulerClient* GetClient() const { return mClient; }
    double GetPixelsPerInch() const;
    int InchesToPixels(double inches) const;
    QSGenericRect<int> GetBand();
    QSGenericRect<int> GetScaleArea();
    // The inches a marker or tab can take: from half an inch to half an inch before the page's
    // right edge.
    double GetUsableEnd();
    double ClampToUsable(double inches);
    void ShowGuide(int x);
    void HideGuide();
    // In ruler coordinates.
    void InvalidateRulerRect(const QSGenericRect<int>& rect);
    // The strip under the band, between two x.
    void InvalidateBelowBand(int fromX, int toX);

    // The ruler's one drag of each kind, set up for a source; answered as the press's listener.
    QSMouseListener* StartTabDrag(QSRulerTab& source);
    QSMouseListener* StartMarkerDrag(QSRulerMarginMarker& source, QSRulerMarginMarker* partner);

    void AddObject(QSRulerObject* object);
    void RemoveObject(QSRulerObject* object);

    const std::vector<QSRulerObject*>& GetObjects() const { return mObjects; }
    QSRulerMarginMarker& GetMarker(int32_t kind);
    const std::vector<std::unique_ptr<QSRulerTab>>& GetTabs() const { return mTabs; }
    QSRulerTabWell* GetTabWell() const { return mTabWell.get(); }

private:
    void ObserveClient();
    void PlaceMarkers();
    void ReadTabs();
    // In ruler coordinates, as everything below the background is drawn.
    void DrawContent(QSGraphics& graphics);
    void DrawScale(QSGraphics& graphics);
    void DrawDefaultTabMarks(QSGraphics& graphics);
    QSGenericPoint<int> ToRulerPoint(QSGenericPoint<int> viewPoint);

    QSRulerClient* mClient = nullptr;
    QSParagraphDesc mParagraphDesc;
    std::vector<QSRulerObject*> mObjects;
    QSRulerContext mContext;
    // First-line, left and right indent, in this order.
    std::array<std::unique_ptr<QSRulerMarginMarker>, 3> mMarkers;
    std::unique_ptr<QSRulerTabWell> mTabWell;
    // Held through pointers, since every object's address is in mObjects.
    std::vector<std::unique_ptr<QSRulerTab>> mTabs;
    std::vector<QSTabstop> mTabStops;
    bool mNeedsUpdate = false;
    QSTabDragger mTabDragger;
    QSMarginMarkerDragger mMarkerDragger;
    QSMouseListener* mListener = nullptr;
    bool mDragging = false;
};
