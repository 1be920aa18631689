// A tool window that floats above the document windows and remembers whether it was open. The
// behaviour is here; the platform's window stands behind QSFloatingPaletteImp.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <string>

class QSFloatingPaletteImp {
public:
    virtual ~QSFloatingPaletteImp() = default;

    virtual bool IsVisible() const = 0;
    virtual QSGenericRect<int> GetFrame() const = 0;
    virtual void SetFrame(const QSGenericRect<int>& frame) = 0;
    virtual QSGenericRect<int> GetDefaultFrame() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MakeKey() = 0;
    virtual bool IsKey() const = 0;
    // The frame of the screen that holds the frame, else of the primary screen; empty when
    // there is no screen.
    virtual QSGenericRect<int> GetScreenFrameFor(const QSGenericRect<int>& frame) const = 0;
};

class QSFloatingPalette {
public:
    QSFloatingPalette() = default;
    QSFloatingPalette(const QSFloatingPalette&) = delete;
    QSFloatingPalette& operator=(const QSFloatingPalette&) = delete;
    virtual ~QSFloatingPalette() = default;

    virtual bool IsVisible() const;
    virtual QSGenericRect<int> GetFrame() const;
    virtual void SetFrame(const QSGenericRect<int>& frame);
    virtual QSGenericRect<int> GetDefaultFrame() const;
    // Keeps the palette on a screen, shows it and remembers that it is open.
    virtual void Show();
    virtual void Hide();
    // Writes whether the palette is visible under GetVisibilityKey.
    virtual void SaveVisibility();
    virtual std::string GetVisibilityKey() const = 0;
    // Moves the palette back onto its screen, shrinking it to the screen when it is larger.
    virtual void KeepOnScreen();
    virtual QSFloatingPaletteImp* GetImp() const = 0;
};
