// A small editable engine text embedded in another view: a card's field, a scene summary, a
// dialog's text control. It holds its own text or shares one, lays it out in a rectangle either
// wrapping or as one line that grows with the text, draws a background, a grey placeholder
// while empty and a border, makes web and mail addresses clickable, and tells its listeners of
// edits through the edit's messages. The platform hosts derive from it and give it a view.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPaintSurface.h"
#include "views/edit/QSEdit.h"
#include "views/panes/QSTextDisplay.h"

#include <cstdint>
#include <memory>
#include <string>

class QSCommandUIObject;
class QSKey;
class QSKeyEvent;
class QSMouseEvent;
class QSRangeSpec;
class QSRozavCmdHandler;
class QSRozavText;

// Main thread only. The display operations an edit has no use for (scroll position, redraw,
// focus, paint surface activation, undo) throw std::domain_error "unhandled" unless a platform
// host answers them.
class QSRozavTextEdit : public QSEdit, public QSTextDisplay {
public:
    // The grey of placeholders, in each channel of 0xFFFF.
    static constexpr int32_t kPlaceholderGrey = 0xA4A4;

    // A new text of its own, with no undo manager: the edit offers no undo.
    QSRozavTextEdit();
    ~QSRozavTextEdit() override;

    // --- The text.
    std::string GetText() override;
    // The character set of the string is detected; the caret goes to the start without drawing,
    // and the addresses in the new text become links.
    void SetText(const std::string& text) override;
    std::u16string GetText16();
    void InsertAttributedString(const QSAttributedString& string);
    void SetAttributedText(const QSAttributedString& string);
    // The other text's content over the whole text, or with null an empty selection and the
    // caret at the start.
    void CopyTextFrom(QSRozavText* other);
    QSTextInterface* GetTextInterface() override;
    QSRozavText* GetRozavText() override { return mText.get(); }
    std::shared_ptr<QSRozavText> GetRozavTextShared() const { return mText; }
    QSScrollable* GetScrollable() override;
    void UpdateScroller();
    void BoundsChanged() override { UpdateScroller(); }
    // A press and a release at the point: the caret goes there.
    void ClickAt(const QSGenericPoint<int>& point);
    void SelectRange(const QSRangeSpec& range);
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range);
    void SelectWordAt(const QSGenericPoint<int>& point);

    // --- Commands. Paste is the edit's own; other ids go to the text-pane commands, which get
    // the command parameter. Undo and Redo are always disabled.
    bool ExecuteCommand(int32_t commandId);
    bool UpdateCommand(QSCommandUIObject& element);
    void Paste();
    void Copy();
    void Cut();

    // --- Focus: the edit draws the text and shows its highlight while it has the focus; losing
    // it puts the caret and the scroll position back to the start.
    void GainFocus();
    void LoseFocus();

    void SetBackgroundColor(const QSColor& color);
    QSColor GetBackgroundColor();

    // --- Layout. The rectangle's text area becomes the text's page area; a single-line edit
    // is as wide as its text, and never narrower than 1000.
    void SetBounds(const QSGenericRect<int>& rect);
    void SetFrameAndLayout(const QSGenericRect<int>& rect);
    bool IsWrapping() const { return mWraps; }
    void SetInsets(const QSGenericRect<int>& insets) { mInsets = insets; }
    void SetInsets(int left, int top, int right, int bottom) {
        mInsets = {left, top, right - left, bottom - top};
    }
    void SetInsets(int inset) { mInsets = {inset, inset, 0, 0}; }
    QSGenericRect<int> GetInsets() const { return mInsets; }
    void SetDrawBorder(bool draw) { mDrawBorder = draw; }

    // --- Keys. Return does nothing in a single-line edit, which grows as it is typed into;
    // typed text keeps the font that was at the caret. Dispatches "Edit Modified".
    void HandleKey(const QSKey& key);
    // Runs the key through a handler of the key-handler factory, when one is installed.
    void RunKeyHandler(QSKeyEvent& event);
    void HandleMouseDragged(const QSMouseEvent& event);

    // --- In-place editing of a field of another view (a scene pane's heading, title or
    // summary): opened over the field's frame with its text, moved with it, closed at the end.
    // The second flag is the host's.
    void Open(const QSGenericRect<int>& frame, const QSAttributedString& text, bool multiLine,
              bool flag);
    bool IsOpen() const { return mOpen; }
    void Close() { mOpen = false; }
    void MoveTo(const QSGenericRect<int>& frame) { SetFrameAndLayout(frame); }
    QSAttributedString GetAttributedText();

    // --- The placeholder, drawn in grey while the text is empty.
    const std::string& GetPlaceholder() const { return mPlaceholder; }
    void SetPlaceholder(const std::string& placeholder) { mPlaceholder = placeholder; }
    const QSFontSpec& GetPlaceholderFont() const { return mPlaceholderFont; }
    // The placeholder takes the font in grey; the range of the text takes the font itself.
    void SetPlaceholderFont(const QSFontSpec& font, const QSRangeSpec& range);

    void SetCommandParameter(int parameter) { mCommandParameter = parameter; }
    int GetCommandParameter() const { return mCommandParameter; }

    // --- Binding to a platform view.
    void AttachString(void* view, const std::string& text, bool wraps, bool attach);
    void AttachAttributedString(void* view, const QSAttributedString& text, bool wraps,
                                bool attach);
    // Shares the text rather than copying it; the placeholder takes the grey of the text's
    // selection font.
    void AttachSharedText(void* view, std::shared_ptr<QSRozavText> text, bool wraps, bool attach);

    // Fills the bounds with the background and draws the text, or the placeholder over an empty
    // text, only when focused; then the border.
    void Draw(QSGraphics& graphics, bool focused);

    void SendLoseFocus();
    void SendEscapeKey();
    void SendTabKey(bool backTab);

    // --- The display operations the edit does not support.
    QSGenericPoint<int> GetScrollPosition() override;
    void DidScroll() override {}
    // Nothing without a view of a platform's.
    void Redraw() override;
    bool IsFocused() override;
    void ActivatePaintSurface() override;
    QSUndoable* GetUndoable() override;
    void PrepareDraw() override {}
    void FinishDraw() override {}

protected:
    // --- What the platform host supplies.
    virtual void AttachToView(void* view, bool attach) = 0;
    // Moves the host's view.
    virtual void SetFrame(const QSGenericRect<int>& rect) = 0;
    // A graphics for measuring text.
    [[nodiscard]] virtual QSGraphics MakeGraphics() = 0;
    // The surface the text draws on while the edit shows it.
    [[nodiscard]] virtual QSPaintSurface MakePaintSurface() = 0;
    virtual void BoundsWillChange(const QSGenericRect<int>&) {}

    // A fresh command handler over the current text.
    void InitCommandHandler();

private:
    // Marks every address of the content as a link of the text.
    void DetectLinks(const std::string& content);
    // Clicks and drags select the text's characters; a click inside a link follows it.
    void InstallMouseListener();
    // The whole text's width in the font.
    int MeasureText(const QSFontSpec& font);

    std::shared_ptr<QSRozavText> mText;
    QSGenericRect<int> mInsets{3, 3, 0, 0};
    bool mDrawBorder = true;
    bool mWraps = true;
    std::unique_ptr<QSRozavCmdHandler> mCommandHandler;
    std::string mPlaceholder;
    QSFontSpec mPlaceholderFont;
    int mCommandParameter = 2;
    bool mOpen = false;
};
