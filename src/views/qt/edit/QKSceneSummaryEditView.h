// An editable plain text of the engine in a widget of its own: a scene's summary, the text of a
// navigator pane. Unlike a card's in-place field it shows its text at all times, focused or not,
// with a focus ring while it has the keyboard. Tab and Backtab move the focus on, never into the
// text; an input method's composition shows inline; a right click offers Cut, Copy and Paste;
// the wheel scrolls the text unless Ctrl is held; the theme gives its colours. The fields on
// cards derive from it and bind their own texts.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "views/qt/edit/QKRozavEditView.h"
#include "views/qt/widgets/QKThemeObserver.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class QSRozavText;

class QKSceneSummaryEditView : public QKRozavEditView, public QKThemeObserverHandler {
    Q_OBJECT
public:
    // Posted about no subject as the view gains or loses the focus.
    static constexpr const char* kControlGainedFocus = "Control Gained Focus";
    static constexpr const char* kControlLostFocus = "Control Lost Focus";
    // The text lies this far inside the view on every side.
    static constexpr int kTextInset = 5;

    // The view edits a new empty text of its own.
    explicit QKSceneSummaryEditView(QWidget* parent = nullptr);
    ~QKSceneSummaryEditView() override;

    // The text laid out in the view; null before the edit has one.
    QSRozavText* rozavText();

    void setEnableFocusRing(bool enable);

    // The composition an input method shows in the text; (-1, 0) without one.
    int markedStart() const { return mMarkedStart; }
    int markedLength() const { return mMarkedLength; }

    // Cut, Copy and Paste, the first two for a selection, Paste for text on the clipboard.
    QSContextMenuItems getContextMenuItems();
    // The spelling items the edit offers for the word at the caret: none without a checker.
    QSContextMenuItems getSpellCheckerContextMenuItems();
    // A separator and "Thesaurus" when the selected word is not blank; nothing otherwise.
    QSContextMenuItems getThesaurusContextMenuItems();
    // Shows the thesaurus's meanings of the selected word in a tip below it.
    void lookupWord();
    // A right click: the caret goes past the paragraph's end when the click lies there, else the
    // word under it is selected; inside the selection, or in a read-only text, nothing changes.
    void setRozavSelection(const QPoint& point);
    // Cut, Copy and Paste by their command numbers, Thesaurus by its own; any other goes to the
    // edit.
    void executeCommand(int32_t commandId);
    // The editing actions (Cut, Copy, Paste, Delete, Select All) as the edit enables them; any
    // other action is not the view's.
    bool validateUserInterfaceItem(QAction& item) override;

    void refreshTheme() override;
    // What the subclasses record for undo after an edit of the text; nothing here.
    virtual void prepareUndoForItemControl() {}

signals:
    // The view gave the focus up: the pane that holds it takes the text.
    void didEndEditing();

protected:
    // For a subclass that attaches a text of its own and sets its edit up itself: no text, no
    // theme colours, no inset yet.
    struct BareView {};
    QKSceneSummaryEditView(BareView, QWidget* parent);

    bool event(QEvent* event) override;
    // Disabled, the view gives the focus up.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Types the text over the range (clamped to the text), or over the selection without one,
    // in one undo step of the action.
    void replaceText(const QString& text, std::optional<std::pair<int, int>> range,
                     int32_t actionId);
    void clearMarkedText();

    std::unique_ptr<QKThemeObserver> mThemeObserver;
    bool mEnableFocusRing = true;
    int mMarkedStart = -1;
    int mMarkedLength = 0;
};
