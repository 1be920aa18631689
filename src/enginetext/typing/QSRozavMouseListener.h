// The mouse listener of an engine text: a press, drag and release select text by characters,
// words (a double click) or paragraphs (three clicks), and what an embedded object asked for
// during the press runs at the release.
#pragma once

#include "core/events/QSMouseListener.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSMouseEvent;
class QSRozavText;

class QSRozavMouseListener : public QSMouseListener {
public:
    using Handler = std::function<void(const QSMouseEvent&)>;

    // Becomes the text's mouse listener.
    explicit QSRozavMouseListener(const std::shared_ptr<QSRozavText>& text);
    // Stops being the text's listener, when it still is.
    ~QSRozavMouseListener() override;
    QSRozavMouseListener(const QSRozavMouseListener&) = delete;
    QSRozavMouseListener& operator=(const QSRozavMouseListener&) = delete;

    // Begins the selection at the press; false once the text is gone.
    bool MouseDown(const QSMouseEvent& event) override;
    void MouseDragged(const QSMouseEvent& event) override;
    // Ends the selection, then runs what the press left: the omitted-scene action, else the
    // click handler after one click or the double-click handler after two. Each runs once.
    void MouseUp(const QSMouseEvent& event) override;

    void SetOmittedSceneAction(std::function<void()> action) {
        mOmittedSceneAction = std::move(action);
    }
    void SetMouseClickHandler(Handler handler) { mClickHandler = std::move(handler); }
    void SetMouseDoubleClickHandler(Handler handler) { mDoubleClickHandler = std::move(handler); }

    std::shared_ptr<QSRozavText> GetText() const { return mText.lock(); }
    int32_t GetClickCount() const { return mClickCount; }

private:
    std::weak_ptr<QSRozavText> mText;
    // From the press: drags and the release select in the same unit.
    int32_t mClickCount = 0;
    int64_t mModifiers = 0;
    bool mTracking = false;
    std::function<void()> mOmittedSceneAction;
    Handler mClickHandler;
    Handler mDoubleClickHandler;
};
