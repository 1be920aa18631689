// The window of one open document as the core and the rest of the program reach it: its frame,
// its document, the text pane and text it edits, and the notifications about it.
#pragma once

#include "core/notify/QSSubject.h"
#include "views/qt/widgets/QKWindow.h"

#include <memory>

class QKRozavTextPP;
class QSPlatformDocument;
class QSRozavDocument;
class QSRozavText;
class QSSPText;
class QSTextDisplay;

class QKDocumentWindow : public QKWindow, public QSSubject {
public:
    // Neither the window nor the platform document is owned; the platform document owns this.
    QKDocumentWindow(QWidget* window, QSPlatformDocument* platformDocument);
    // Posts "document window deactivated", so that whoever keeps the window as active drops it.
    ~QKDocumentWindow() override;

    // Kept on the usable area of the screen that holds the frame: a frame larger than the area
    // is cut to it; one partly off it stays as it is while its top edge can be reached, and is
    // otherwise moved onto it whole; one wholly off it leaves the window where it is. Without
    // a screen the frame is set as given. Where the platform places windows itself (Wayland)
    // only the size is set.
    void SetFrame(const QSGenericRect<int>& frame) override;
    // Called by the platform document right after it made the window.
    virtual void Initialize() {}
    virtual void SetFrameUnclamped(const QSGenericRect<int>& frame);
    // The core document, when it is an engine document.
    virtual QSRozavDocument* GetDocument() const;
    virtual QKRozavTextPP* GetActiveTextPane() const = 0;
    virtual QSTextDisplay* GetActiveTextDisplay() const = 0;
    // The text the window edits.
    virtual QSRozavText* GetText() const = 0;
    virtual std::shared_ptr<QSRozavText> GetSharedText() const = 0;
    virtual void PostWindowDeactivated();
    virtual void PostWindowResigned();

    QSPlatformDocument* GetPlatformDocument() const { return mPlatformDocument; }
    // The window's text when it is a script text; null for no window.
    static QSSPText* GetSPText(const QKDocumentWindow* window);

    // From the moment its window begins to close, the window answers no question about the
    // active document. The window controller marks it; a window already deleted is closing too.
    void MarkClosing() { mClosing = true; }
    bool IsClosing() const { return mClosing || GetWindow() == nullptr; }

private:
    QSPlatformDocument* mPlatformDocument;
    bool mClosing = false;
};
