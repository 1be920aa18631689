// The engine text edit of a Qt widget: it lays its text out in the widget's rectangle less its
// insets, draws through the widget's painter, and takes the widget's keys, clicks and focus.
// The widget that hosts it (QKRozavEditView) hands its events on; the edit never owns it.
// Given a spelling provider, it checks its spelling as the writer types while it has the focus.
#pragma once

#include "views/edit/QSRozavTextEdit.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <memory>

class QKeyEvent;
class QMouseEvent;
class QSAutoSpellCheckerProvider;

// Without a widget the edit has zero bounds, draws nothing and is never focused.
class QKCocoaRozavTextEdit : public QSRozavTextEdit {
public:
    QKCocoaRozavTextEdit();
    ~QKCocoaRozavTextEdit() override;

    QWidget* GetView() const { return mView; }
    // Held weakly: the provider's board may drop it while the edit lives.
    void SetSpellingProvider(std::weak_ptr<QSAutoSpellCheckerProvider> provider) {
        mSpellingProvider = std::move(provider);
    }

    // --- What the widget hands on.
    // Draws the edit over the widget, then what waited for the pass (the caret's blink); the
    // text shows only when drawn as focused.
    void Paint(bool focused);
    // The keys of a field: Escape, Tab and Shift+Tab tell the listeners, text and the editing
    // keys go to the text. False for a key the edit does not take, which the widget passes on.
    bool KeyPress(const QKeyEvent& event);
    // Text an input method composed (an accented letter, a character of another script).
    void InsertComposedText(const QString& text);
    void MousePress(const QMouseEvent& event, int clickCount);
    void MouseMove(const QMouseEvent& event);
    void MouseRelease(const QMouseEvent& event);
    // The widget gained or lost the keyboard focus: with a provider, the edit's spelling is
    // checked from the gain, the whole text first, and once more, every word, at the loss.
    void FocusIn();
    void FocusOut();

    // --- The display operations a widget answers.
    QSGenericRect<int> GetBounds() override;
    // The rectangle less the insets on each side, and the insets' width and height once more.
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override;
    QSPaintSurface GetPaintSurface() override { return MakePaintSurface(); }
    bool IsFocused() override;
    void Redraw() override;
    QSGenericPoint<int> GetScrollPosition() override { return {}; }
    void ActivatePaintSurface() override;
    // The text itself: an edit's own text has no undo manager, so nothing is recorded.
    QSUndoable* GetUndoable() override;
    // The idle work, whose blink waits for the next pass: the widget is asked for one.
    void Perform() override;

protected:
    // The view must be a QWidget; with the flag, the text is laid out in it at once.
    void AttachToView(void* view, bool attach) override;
    void SetFrame(const QSGenericRect<int>& rect) override;
    QSGraphics MakeGraphics() override;
    QSPaintSurface MakePaintSurface() override;

private:
    void StartSpelling();
    void StopSpelling();

    QPointer<QWidget> mView;
    std::weak_ptr<QSAutoSpellCheckerProvider> mSpellingProvider;
    // Active only while the widget paints.
    QPainter mPainter;
};
