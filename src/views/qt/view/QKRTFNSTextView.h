// A small piece of formatted text edited outside the engine, such as the body of a script note:
// a rich-text edit that converts to and from an engine text with the script's elements, so that
// its paragraphs keep their element names. It shows a grey placeholder while empty, builds its
// own context menu with the spelling fixes of the selected word, copies and pastes RTF (with the
// script scrap beside it, so that a copy pastes into a script with its elements) and records a
// paste in its owner's undo manager when it has one. Everything else it undoes through its own
// document.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/notify/QSObserver.h"
#include "script/elements/QSElementList.h"

#include <QTextCharFormat>
#include <QTextEdit>

#include <cstdint>
#include <memory>

class QAction;
class QKAttributedString;
class QSRozavText;
class QSScript;
class QSUndoMgr;
class QSUndoObject;

class QKRTFNSTextViewDelegate {
public:
    virtual ~QKRTFNSTextViewDelegate() = default;
    virtual void rtfTextViewDidEndEditing() = 0;
};

class QKRTFNSTextView : public QTextEdit, public QSObserver {
    Q_OBJECT

public:
    // The context menu's items carry these command numbers.
    static constexpr int32_t kCutTag = 12;
    static constexpr int32_t kCopyTag = 13;
    static constexpr int32_t kPasteTag = 14;

    explicit QKRTFNSTextView(QWidget* parent = nullptr);
    ~QKRTFNSTextView() override;

    // A new engine text of the view's paragraphs, each with the element it names (the default
    // type's when it names none).
    [[nodiscard]] std::shared_ptr<QSRozavText> getRozavText() const;
    // The text's paragraphs replace the view's; null or an empty text empties the view. Loading
    // starts the view's own undo history afresh.
    void setRozavText(QSRozavText* text);
    // Copied; null gives an empty list.
    void setElements(const QSElementList* elements);
    // The spelling document of the script the text belongs to, whose ignored words Ignore All
    // adds to as well; 0 for none.
    void setDocumentTag(int64_t tag) { mDocumentTag = tag; }
    // The script's elements, undo manager and spelling document, as the three setters take
    // them; null for none of them.
    void setScript(QSScript* script);

    void setPlaceholderStr(const QString& placeholder) { setPlaceholderText(placeholder); }
    QString placeholderStr() const { return placeholderText(); }

    // Neither is owned; both may be null, and each must outlive the view or be unset first.
    // The manager is emptied when editing ends.
    void setUndoMgr(QSUndoMgr* undoMgr) { mUndoMgr = undoMgr; }
    QSUndoMgr* undoMgr() const { return mUndoMgr; }
    void setRtfTextViewDelegate(QKRTFNSTextViewDelegate* delegate) { mDelegate = delegate; }

    // Typing continues in "Arial" 12 in the theme's text colour, without an element.
    void resetTypingAttributes();
    QTextCharFormat defaultTypingAttributes() const;
    // The background takes the theme's page colour, and typing its text colour; done again
    // whenever the theme changes.
    void refreshTheme();
    void Notify(const QSNotification& notification) override;

    // What a context click at the point does before the menu shows: a point outside the
    // selection selects the word there.
    void selectForContextClick(const QPoint& point);
    // "Cut", "Copy" and "Paste" (12, 13, 14): the first two for a selection, Paste while the
    // clipboard holds RTF or plain text. While the selection holds no white space (one word, or
    // nothing) the spelling items of the selected word follow: for a misspelt word Learn,
    // Ignore All and up to nine guesses, else the disabled item that says it is spelt right.
    [[nodiscard]] QSContextMenuItems contextMenuItems();
    // Runs the context menu's item by its command: a guess replaces the selected word in one
    // undo step of the view's document; Learn and Ignore All tell the spelling engine.
    void selectMenuItem(const QSContextMenuItem& item);

    // The item's title is the size ("14" or "14 pt"); "Other" and a title that names no size
    // change nothing. It applies to the selection, or to what is typed next.
    void setSize(QAction* item);
    void setOtherSize(QAction*) {}

    // The selection as RTF on the cleared general clipboard, with the script scrap beside it.
    void copy();
    void cut();
    // RTF on the clipboard is pasted with its formats and elements; anything else as the edit
    // would, a link as its address in plain text (the clipboard stays as it was).
    void paste();

protected:
    // Return starts a paragraph without an element in the default font; Tab moves the focus on
    // and types nothing; the edit shortcuts reach copy, cut and paste.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Losing the focus to anything but a menu ends the editing and scrolls back to the top.
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void LoadString(const QKAttributedString& string);
    [[nodiscard]] QKAttributedString SelectedString() const;
    // Records in the owner's manager a "Paste" step that brings the text back with the caret at
    // the point; undoing it records the same kind of step for redoing.
    void PrepareUndoPaste(int point);
    void RecordRestoreStep(QSUndoObject& into, int point);
    void PlaceCaret(int point);
    // Whether the lines the selection touches hold more than white space.
    bool SelectionLinesHoldWords() const;
    void ReplaceSelectedWord(const QString& guess);
    void LearnSelectedWord();
    void IgnoreSelectedWordEverywhere();

    QSElementList mElements;
    QSUndoMgr* mUndoMgr = nullptr;
    QKRTFNSTextViewDelegate* mDelegate = nullptr;
    int64_t mDocumentTag = 0;
};
