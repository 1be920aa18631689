// A light window wrapper for palettes and utility windows: it owns its top-level widget, which
// the derived class fills with its controls in code, and keeps the window's frame in the
// preferences under "<name> Frame".
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QKNSWindow {
public:
    // The controls carry their tag in this property; GetControl finds them by it.
    static constexpr const char* kTagProperty = "qsTag";

    // A hidden window named after the name; a frame kept under the name before is restored.
    explicit QKNSWindow(const std::string& name);
    // The same, its frame kept under the key given.
    QKNSWindow(const std::string& name, std::string frameKey);
    // Keeps the frame, then closes and deletes the window.
    virtual ~QKNSWindow();

    QKNSWindow(const QKNSWindow&) = delete;
    QKNSWindow& operator=(const QKNSWindow&) = delete;

    void Show();
    void Hide();
    void Close();
    bool IsVisible() const;
    bool IsKeyWindow() const;
    void MakeKeyWindow();

    QSGenericRect<int> GetFrame() const;
    void SetFrame(const QSGenericRect<int>& frame);
    // The frame when the window was made, its y measured from the top of the usable area of the
    // primary screen.
    const QSGenericRect<int>& GetInitialFrame() const { return mInitialFrame; }

    QWidget* GetWindow() const { return mWindow; }

    // The control of the window that carries the tag, or null.
    QWidget* GetControl(int tag) const;
    // The text of a control with a "text" property (labels, fields, buttons); empty otherwise.
    void SetControlText(int tag, const std::string& text);
    std::string GetControlText(int tag) const;
    void EnableControl(int tag);
    void DisableControl(int tag);

private:
    void SaveFrame() const;

    std::string mName;
    std::string mFrameKey;
    // Null once the window was deleted by someone else.
    QPointer<QWidget> mWindow;
    QSGenericRect<int> mInitialFrame;
};
