// The platform-neutral window a document reaches its platform window through.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "core/ui/QSWindowState.h"

#include <cstdint>
#include <string>

// The platform windows implement the abstract operations; streaming a window keeps and
// restores its state.
class QSWindow : public QSStreamObject {
public:
    // Every window object made, the null window included, takes the next id from 1.
    QSWindow();
    ~QSWindow() override = default;

    QSWindow(const QSWindow&) = delete;
    QSWindow& operator=(const QSWindow&) = delete;

    // Reads a state object and restores it.
    void Read(QSIStream& stream) override;
    // Writes the current state as an object.
    void Write(QSOStream& stream) const override;

    virtual QSGenericRect<int> GetFrame() const = 0;
    virtual void SetFrame(const QSGenericRect<int>& frame) = 0;
    // No window of this system has a secondary frame: every window answers an empty one.
    virtual QSGenericRect<int> GetSecondaryFrame() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Frame, window state and visibility of the window now.
    virtual QSWindowState GetState() const = 0;
    virtual int32_t GetWindowState() const = 0;
    virtual void SetWindowState(int32_t windowState) = 0;
    // Sets the frame, then the window state, of a valid state; ignores an invalid one.
    virtual void RestoreState(const QSWindowState& state);
    virtual QSWindowState GetDefaultState() const { return QSWindowState(); }

    int32_t GetWindowId() const { return mWindowId; }

private:
    int32_t mWindowId;
};

// The window of a document that has no platform window: it does nothing.
class QSNullWindow : public QSWindow {
public:
    QSGenericRect<int> GetFrame() const override { return {0, 0, 0, 0}; }
    void SetFrame(const QSGenericRect<int>&) override {}
    QSGenericRect<int> GetSecondaryFrame() const override { return {0, 0, 0, 0}; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    std::string GetTitle() const override { return {}; }
    void SetTitle(const std::string&) override {}
    QSWindowState GetState() const override { return QSWindowState(); }
    int32_t GetWindowState() const override { return kQSWindowNoState; }
    void SetWindowState(int32_t) override {}
};
