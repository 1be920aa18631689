// The view of an engine text: the text is drawn through the engine into an image of the view's
// own, and the view shows that image. The engine measures with the same image's painter.
#pragma once

#include "core/commands/QSCommandNumbers.h"
#include "core/geometry/QSGenericRange.h"
#include "text/graphics/QSPaintSurface.h"
#include "views/qt/widgets/QKCommandValidator.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QKAccessibleTextEvents;
class QKDragAndDrop;
class QKRozavCaretView;
class QKCursorRects;
class QKKeyEntry;
class QKMouseEntry;
class QKRozavTextPP;
class QKTextInput;
class QKTrackChangesHover;
class QKTrackChangesPopoverBase;
class QSColor;
class QSRozavText;
class QSSPParagraphRun;
class QSTextPaneCommandHandler;

namespace QKRozavUtils {
class QKRozavViewObserver;
}

// Nothing paints on the widget outside paintEvent. The engine draws into the image only between
// lockFocusIfCanDraw and unlockFocus, then the widget copies what changed; what the text marks
// as needing display is drawn through the engine again at the next paint event.
class QKRozavTextView : public QWidget,
                        public QKCommandValidator,
                        public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // Makes the view's pane.
    explicit QKRozavTextView(QWidget* parent = nullptr);
    ~QKRozavTextView() override;

    // Binds the text to the pane: its changes and scrolls keep the cursor rectangles fresh, and
    // it measures and draws with this view's image. An expired text unbinds.
    void setTheRozavText(const std::weak_ptr<QSRozavText>& text);
    // The pane's text while it lives, else null.
    std::shared_ptr<QSRozavText> rozavText() const;
    QKRozavTextPP* displayPane() const { return mDisplayPane.get(); }
    // Hides the pointer while the writer types; the next move shows it again.
    void hideCursorUntilMouseMoves();
    // The popover of the tracked change under the pointer; null when the revisions installed
    // no popover factory.
    QKTrackChangesPopoverBase* trackChangesPopoverController() const;

    // The surface through which the text draws in this view.
    QSPaintSurface paintSurface();

    // Opens the image's painter for the engine; false while the view has no image (an empty
    // view). Locks nest: the painter stays open until the outermost unlock.
    bool lockFocusIfCanDraw();
    // Ends the outermost lock. The widget shows only what was drawn again since.
    void unlockFocus();
    // True while a lock is held: the engine's drawing goes to the image now.
    bool isFocusView() const { return mFocusDepth > 0; }

    // The rectangle is drawn through the engine at the next paint event.
    void setNeedsDisplayInRect(const QRect& rect);
    // Drawn whole, the view shows every change the text gathered for it so far.
    void setNeedsDisplay();
    // What the next paint event draws through the engine.
    const QRegion& pendingDisplay() const { return mNeedsDisplay; }
    // The text or its selection changed: shownTextChanged follows once the current event is
    // done, once for all the changes made meanwhile.
    void noteTextChanged();
    // Draws the whole view through the engine now.
    void display() {
        setNeedsDisplay();
        repaint();
    }

    // Runs what waits on the pane's drawing queue (the caret's blink) into the image now, in a
    // drawing pass of its own, and has the widget show it.
    void drawDeferred();
    // The engine draws only within a drawing pass: a caret shown, hidden or moved outside one
    // (by a key, a click, a selection made elsewhere) is drawn again where it was and where it
    // is now, so that the image agrees with the engine. True when a redraw was asked for.
    bool syncCaret();

    // Where the image shows a selection's highlight since its last drawing pass; null when it
    // shows none.
    const QRect& selectionOnImage() const { return mSelectionOnImage; }
    // Where the text's highlight is drawn now, with room for its outline; null without a range.
    static QRect shownHighlight(QSRozavText& text);

    // Whether the dirty part is filled with the page background before the text is drawn.
    bool drawBackground() const { return mDrawBackground; }
    void setDrawBackground(bool draw) { mDrawBackground = draw; }

    // The measuring image, at the device pixel ratio; null while the view is empty.
    const QImage& graphicsRef() const { return mImage; }
    QKRozavCaretView* caretView() const { return qkCaretView; }

    // The text-input client: typed, committed and marked text.
    QKTextInput& textInput() const { return *mTextInput; }
    // The mouse's states and the drag-select autoscroll.
    QKMouseEntry& mouseEntry() const { return *mMouseEntry; }
    // Drags of the selection out of the view, and drops into it.
    QKDragAndDrop& dragAndDrop() const { return *mDragAndDrop; }
    // A left press arrived and its release has not been handled: keys are dropped meanwhile.
    bool isMouseDownPending() const;
    // The controller of the nearest ancestor that has one (the text view controller), or null.
    QObject* viewController() const;
    // What input methods ask of the text: whether they may be used, the caret's rectangle and the
    // caret paragraph's text with the caret's and anchor's positions in it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The type of the script element at the caret; texts without elements answer 0.
    virtual int32_t getCurrentElementType() { return 0; }
    // What a screen reader says after the line of the range; nothing in a plain text view.
    virtual std::optional<std::string> accessibilityAdditionalText(const QSGenericRange<int>&) {
        return std::nullopt;
    }
    // A dictated phrase that is a command is carried out here; true when it was.
    virtual bool processSpokenText(const std::string& /*phrase*/, const QString& /*sentence*/) {
        return false;
    }
    // A tab and a new paragraph, typed as the Tab and Return keys type them, for input that
    // comes without a key: a dictated "tab" or "return".
    void insertTab();
    void insertNewline();

    // Set by a split view that shows more than one pane in the window: the view with the focus
    // then draws a focus ring around itself.
    void setSharesWindow(bool shares);
    bool sharesWindow() const { return mSharesWindow; }

    // The Format menu's items are decided here, over the pane's selection; every other item by
    // the pane's command factory.
    bool updateCommand(QSCommandUIObject& command) override;
    // Through updateCommand, unless the application bars the item's command.
    bool validateUserInterfaceItem(QAction& item) override;

    // The Edit menu's commands on the pane's selection, through its command factory.
    Q_INVOKABLE void cut();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void deleteSelection();
    Q_INVOKABLE void selectAll();
    // Edit ▸ Insert Image… and View ▸ Show Images / Hide Images on the pane's text; inserting
    // runs on the pane's command handler and is counted as a usage event.
    Q_INVOKABLE void insertImage();
    Q_INVOKABLE void toggleShowHideImages();
    // Script ▸ Non-Speaking Character: the selected name, or a new one, joins the scene's cast.
    Q_INVOKABLE void insertNonSpeakingCharacter();
    // The command of Edit ▸ Thesaurus… and of the context menu's "Thesaurus".
    static constexpr int32_t kThesaurusCommand = kQSLookUpWordCommand;
    // Where the writer asked for the thesaurus, which its usage event names.
    enum class LookUpSource { kMenu, kToolbar, kContextMenu, kUncounted };
    // The thesaurus's meanings of the selected word, shown beside it.
    void lookUpSelectedWord(LookUpSource source);
    // Edit ▸ Thesaurus…: the look-up, counted for a menu item or a button as its sender.
    Q_INVOKABLE void lookupWord(QObject* sender);
    // Whether the selection holds a word to look up, not only spaces, tabs and returns.
    bool hasSelectedWord() const;
    // The cards linked to the run, in the window's card popover beside its link marker, when
    // the pointer rests on this view and the script has a Ruru Rired; otherwise nothing.
    void showLinksForParagraphRun(QSSPParagraphRun& run);
    // The synonym in place of the selection, in the selection's font, as one undo step.
    void replaceSelectionWithString(const std::string& synonym);
    // The view mode of the sender, a menu item carrying its command number (Normal 50309, Page
    // 7102, Speed 50308); then the window's panes are drawn again.
    Q_INVOKABLE void processViewSegmentedControl(QObject* sender);
    // The sender's command (its tag) through the pane's command factory: the window's
    // dual-dialogue button among them.
    Q_INVOKABLE void processCommandFactoryCommand(QObject* sender);

    // The Format menu's commands on the pane's selection, each drawn at once. A sender is a
    // menu item, whose title names a size, a colour, a font or lines of space before, or a
    // segmented control (a button group), whose checked segment's id is its tag.
    Q_INVOKABLE void alignLeft();
    Q_INVOKABLE void alignCenter();
    Q_INVOKABLE void alignRight();
    Q_INVOKABLE void alignFull();
    // Left, centre, right or full for the sender's tag 412 to 415; any other tag does nothing.
    Q_INVOKABLE void changeAlignment(QObject* sender);
    Q_INVOKABLE void singleSpace();
    Q_INVOKABLE void oneAndOneHalfSpace();
    Q_INVOKABLE void doubleSpace();
    Q_INVOKABLE void veryTightLeading();
    Q_INVOKABLE void tightLeading();
    Q_INVOKABLE void regularLeading();
    Q_INVOKABLE void looseLeading();
    Q_INVOKABLE void spaceBefore(QObject* sender);
    Q_INVOKABLE void spaceBeforeOther();
    // Toggles the style of the sender's tag; on an empty selection the next typed characters
    // take it.
    Q_INVOKABLE void setStyle(QObject* sender);
    Q_INVOKABLE void setSize(QObject* sender);
    Q_INVOKABLE void setOtherSize();
    Q_INVOKABLE void performSetFont(QObject* sender);
    // The program's font dialog over the selection; the whole text is drawn again after it.
    Q_INVOKABLE void showFontDialog();
    Q_INVOKABLE void setColor(QObject* sender);
    Q_INVOKABLE void setCustomColor();
    Q_INVOKABLE void textBackgroundColor(QObject* sender);
    Q_INVOKABLE void highlightText(QObject* sender);
    Q_INVOKABLE void textCustomBackgroundColor();
    Q_INVOKABLE void toggleCase();
    Q_INVOKABLE void toggleTextInvisibles();
    Q_INVOKABLE void toggleHiddenTextRuns();
    Q_INVOKABLE void insertPageBreak();
    void setTextColor(const QSColor& color);
    // Also the highlighter colour from now on, announced as "Highlighter Color Changed".
    void setHighlightColor(const QSColor& color);

protected:
    // The Format menu's rows of updateCommand; false for an item that is not one of them.
    bool updateFormatCommand(QSCommandUIObject& command);
    // Enabled where a dual dialogue can be made or undone at the caret of a script text; the
    // window's dual-dialogue button is told which of the two it would do.
    void updateDualDialogueCommand(QSCommandUIObject& command);
    // Runs the operation on a handler over the pane and its text, then draws what changed;
    // nothing without a text.
    void runFormatCommand(const std::function<void(QSTextPaneCommandHandler&)>& operation);

    // Replaces the pane; a derived view makes its own kind.
    virtual std::unique_ptr<QKRozavTextPP> createDisplayPaneImp();
    void createDisplayPane();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Typed text goes to the text-input client, other keys run the commands of the desktop's
    // key bindings.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // An input method's commit is inserted, its preedit marked.
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A double-click event is one more press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A press whose release never came ends here, as a release at its last point; the pane
    // keeps its selection, shown inactive, unless the focus went where it stays only for a
    // while.
    void focusOutEvent(QFocusEvent* event) override;
    // A wheel scrolls one unit per notch of 120, parts of notches added up; a precise device
    // scrolls by its pixels, never above the top.
    void wheelEvent(QWheelEvent* event) override;
    // What is dragged over the view and dropped into it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A pop-up's grab or the window's deactivation ends a press too. Before any shortcut, a key
    // may be the pane's key equivalent. A pinch steps the zoom.
    bool event(QEvent* event) override;
    // The focus ring follows the focus. While the view has the focus in the active window its
    // text shows the caret and a live selection; a menu's pop-up, the menu bar walked by keys
    // and a placard change neither.
    void focusInEvent(QFocusEvent* event) override;
    // The I-beam over the view (the arrow while its selection is dragged), the resize cursors
    // over embedded images.
    virtual void resetCursorRects(QKCursorRects& rects);

signals:
    // The text shown or its selection changed since the last time, however it was changed:
    // what depends on them (the placards, the scroll bars) follows.
    void shownTextChanged();

private:
    // One step along the zoom ladder per pinch event, outwards for a positive magnification,
    // unless "Trackpad Magnification Disabled" is set; off the ladder the scaling stays.
    void magnifyWithEvent(double magnification);

    // A new image for the view's size and pixel ratio, all of it to be drawn.
    void MakeGraphicsRef();
    void DrawText(QSRozavText& text, const QRect& dirty);
    // The caret the image shows when the engine's idea of it is true; null when none. The
    // engine keeps one caret, inverted into the image of the focused pane of the text: a second
    // pane of the text, without the focus, never shows it.
    QRect CaretForImage(QSRozavText& text) const;
    void DrawFocusRing(QPainter& widget);
    // A widget of a pop-up window, or one that takes no focus of its own.
    static bool HoldsTheFocusForAWhile(const QWidget* widget);
    // The caret and the selection's highlight of the text, live or inactive.
    void SetTextActive(bool active);
    // Runs the drawing into the image now, in a drawing pass of its own over the whole view, as
    // the engine draws only within one.
    void DrawInPass(const std::function<void(QSRozavText&)>& draw);
    // Runs the command through the pane's command factory and shows what it changed.
    void ExecuteCommand(int32_t command);

    std::unique_ptr<QKRozavTextPP> mDisplayPane;
    std::unique_ptr<QKRozavUtils::QKRozavViewObserver> mObserver;
    // The bound text's changes as screen readers hear of them.
    std::unique_ptr<QKAccessibleTextEvents> mAccessibleEvents;
    QImage mImage;
    // One painter for the view's life: the engine's device keeps its address.
    QPainter mPainter;
    int mFocusDepth = 0;
    // Where the image shows the caret since the last drawing pass; null when it shows none.
    QRect mCaretOnImage;
    QRect mSelectionOnImage;
    QRegion mNeedsDisplay;
    bool mDrawBackground = false;
    std::unique_ptr<QKTextInput> mTextInput;
    std::unique_ptr<QKKeyEntry> mKeyEntry;
    std::unique_ptr<QKMouseEntry> mMouseEntry;
    std::unique_ptr<QKDragAndDrop> mDragAndDrop;
    bool mSharesWindow = false;
    bool mTextChangePending = false;
    // The parts of a wheel notch not scrolled yet, per axis.
    QPoint mWheelRest;
    QKRozavCaretView* qkCaretView;
    std::unique_ptr<QKTrackChangesHover> mTrackChangesHover;
};
