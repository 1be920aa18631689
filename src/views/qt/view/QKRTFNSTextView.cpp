/*
 * Edits a piece of script text in a QTextEdit and converts it to and from the script's own text
 * form. Text comes in through setRozavText and leaves through getRozavText, both by way of a
 * QKAttributedString and the element list set beforehand. Copy and paste prefer RTF, so keys and
 * menu items are steered to this class's own methods. There are two undo histories: the document's
 * own, emptied at each load, and the undo manager's, where an RTF paste is recorded as a step that
 * restores the whole text.
 */
#include "views/qt/view/QKRTFNSTextView.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSThemes.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/spelling/QSSpellingParts.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSClipboardConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/qt/QKAttributedString.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKStyleBridge.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <string>

namespace {

constexpr const char* kTypingFont = "Arial";
constexpr int kTypingSize = 12;
constexpr const char* kPasteStepName = "Paste";
constexpr const char* kOtherSizeTitle = "Other";

QSContextMenuItems::value_type MenuItem(const char* title, int32_t tag, bool enabled) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = tag;
    item->mEnabled = enabled;
    return item;
}

// True as well for a selection across paragraphs, since Qt's selectedText marks their boundary
// with U+2029, which counts as space.
bool HoldsWhiteSpace(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The first paragraph of a fragment joins the block it is inserted into; every format of the
// fragment's paragraphs and runs comes along.
void InsertString(QTextCursor& cursor, const QKAttributedString& string) {
    cursor.insertFragment(QTextDocumentFragment(&string.GetDocument()));
}

} // namespace

QKRTFNSTextView::QKRTFNSTextView(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(2, 2, 2, 2);
    refreshTheme();
    QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kThemeChanged, nullptr);
}

QKRTFNSTextView::~QKRTFNSTextView() {
    // The notification centre may be gone before the view; there is nothing to leave then.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKRTFNSTextView::refreshTheme() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base,
                     QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kPageColor)));
    setPalette(colours);
    // The typing format holds the theme's text colour, so it has to be built again.
    resetTypingAttributes();
}

void QKRTFNSTextView::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kThemeChanged)
        refreshTheme();
}

QTextCharFormat QKRTFNSTextView::defaultTypingAttributes() const {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromUtf8(kTypingFont)});
    format.setFontPointSize(kTypingSize);
    format.setForeground(QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kTextColor)));
    format.setProperty(QKAttributedString::kElementNameProperty, QString());
    return format;
}

// Qt applies the format to the selection when there is one; otherwise it holds for what is typed
// next.
void QKRTFNSTextView::resetTypingAttributes() {
    setCurrentCharFormat(defaultTypingAttributes());
}

std::shared_ptr<QSRozavText> QKRTFNSTextView::getRozavText() const {
    // Works on a copy of the document, so that the conversion cannot change what is shown or its
    // undo history.
    QKAttributedString string;
    QTextCursor cursor(&string.GetDocument());
    cursor.insertFragment(QTextDocumentFragment(document()));
    return string.SharedRozavText(&mElements, 0, false);
}

void QKRTFNSTextView::setRozavText(QSRozavText* text) {
    // A null text and an empty one both leave the view empty.
    if (text == nullptr || text->GetTextLength() == 0) {
        LoadString(QKAttributedString());
        return;
    }
    LoadString(QKAttributedString::StringWithRozavText(*text, &mElements));
}

void QKRTFNSTextView::LoadString(const QKAttributedString& string) {
    // Turning the document's undo off and on again empties its history.
    document()->setUndoRedoEnabled(false);
    // The clearing and the insertion must stay between the two undo calls, so that the writer
    // cannot undo the load itself.
    document()->clear();
    QTextCursor cursor(document());
    InsertString(cursor, string);
    document()->setUndoRedoEnabled(true);
    resetTypingAttributes();
}

void QKRTFNSTextView::setElements(const QSElementList* elements) {
    // The list is assigned by value, and null empties it. Texts loaded earlier are not converted
    // again, so the elements belong before setRozavText.
    mElements = elements != nullptr ? *elements : QSElementList();
}

void QKRTFNSTextView::setScript(QSScript* script) {
    setElements(script != nullptr ? &script->GetElementList() : nullptr);
    setUndoMgr(script != nullptr ? &script->GetUndoMgr() : nullptr);
    // The conditional yields a shared_ptr of its own, which the reference keeps alive to the end
    // of the function. Without a script or a text the tag is 0, which IgnoreSelectedWordEverywhere
    // reads as no document.
    const std::shared_ptr<QSSPText>& text = script != nullptr ? script->GetSPText() : nullptr;
    setDocumentTag(text ? text->GetSpellCheckDocData().mDocumentTag : 0);
}

void QKRTFNSTextView::keyPressEvent(QKeyEvent* event) {
    // Shift and the keypad flag are ignored, so Return, Shift+Return and the keypad's Enter each
    // start a new paragraph; Qt itself would insert a line separator for Shift+Return.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool plain = modifiers == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        QTextCursor cursor = textCursor();
        const QTextCharFormat typing = defaultTypingAttributes();
        // The new paragraph gets fresh formats, so that an indent, an alignment or a font does not
        // carry over from the one before.
        cursor.insertBlock(QTextBlockFormat(), typing);
        setTextCursor(cursor);
        setCurrentCharFormat(typing);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        // The edit itself would keep Tab as text.
        QWidget::focusNextPrevChild(true);
        event->accept();
        return;
    }
    // QTextEdit's copy, cut and paste are not virtual, and its key handling would run its own.
    // Catching the keys here sends them to the methods of this class.
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else {
        QTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QKRTFNSTextView::selectForContextClick(const QPoint& point) {
    const int at = cursorForPosition(point).position();
    QTextCursor cursor = textCursor();
    // The end is exclusive: with 5 to 9 selected, a click at 5 to 8 keeps the selection, and one
    // at 9 selects the word there.
    if (cursor.hasSelection() && at >= cursor.selectionStart() && at < cursor.selectionEnd())
        return;
    cursor.setPosition(at);
    cursor.select(QTextCursor::WordUnderCursor);
    setTextCursor(cursor);
}

QSContextMenuItems QKRTFNSTextView::contextMenuItems() {
    const QString selected = textCursor().selectedText();
    const bool pastable = QSClipboard::HasData(kQSRichTextClipboardType, kQSGeneralClipboard) ||
                          QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    QSContextMenuItems items{MenuItem("Cut", kCutTag, !selected.isEmpty()),
                             MenuItem("Copy", kCopyTag, !selected.isEmpty()),
                             MenuItem("Paste", kPasteTag, pastable)};
    // Spelling works on a single word, so a selection with white space gets the three editing
    // items alone.
    if (HoldsWhiteSpace(selected))
        return items;
    QSSpellingParts* spelling = QSAbstractSingleton<QSSpellingParts>::Instance();
    if (spelling == nullptr)
        return items;
    // Ignoring one occurrence means nothing in a text that marks none.
    for (auto& item : spelling->GetWordContextMenuItems(selected.toStdString()))
        if (item->mCommandId != QSTextPaneSpelling::kIgnoreWordCommand)
            items.push_back(std::move(item));
    return items;
}

void QKRTFNSTextView::selectMenuItem(const QSContextMenuItem& item) {
    const int32_t tag = item.mCommandId;
    // The guesses share a range of tags, and the chosen item's title is itself the replacement, so
    // a guess's title must be the bare word.
    if (tag >= QSTextPaneSpelling::kFirstGuessCommand &&
        tag <= QSTextPaneSpelling::kLastGuessCommand) {
        ReplaceSelectedWord(QString::fromStdString(item.mTitle));
        return;
    }
    switch (tag) {
    case kCutTag:
        cut();
        break;
    case kCopyTag:
        copy();
        break;
    case kPasteTag:
        paste();
        break;
    case QSTextPaneSpelling::kLearnCommand:
        LearnSelectedWord();
        break;
    case QSTextPaneSpelling::kIgnoreAllCommand:
        IgnoreSelectedWordEverywhere();
        break;
    default:
        break;
    }
}

void QKRTFNSTextView::ReplaceSelectedWord(const QString& guess) {
    QTextCursor cursor = textCursor();
    // Without a selection there is no word to replace, and the guess would be inserted at the
    // caret.
    if (isReadOnly() || !cursor.hasSelection() || guess.isEmpty())
        return;
    // One edit of the document, undone as one step.
    cursor.insertText(guess);
    setTextCursor(cursor);
}

void QKRTFNSTextView::LearnSelectedWord() {
    const std::string word = textCursor().selectedText().toStdString();
    if (!word.empty() && QSSpellCheckEngine::IsEngineInitialized())
        QSSpellCheckEngine::LearnWord(word);
}

void QKRTFNSTextView::IgnoreSelectedWordEverywhere() {
    const std::string selected = textCursor().selectedText().toStdString();
    if (selected.empty())
        return;
    // The view checks its words under no document of its own; the script's document ignores
    // the word as well.
    std::string word = selected;
    if (mDocumentTag != 0)
        QSSpellCheckEngineImp::IgnoreWordInAllCases(word, mDocumentTag);
    // Each call starts from a fresh copy, so nothing the first one does to the string reaches the
    // second.
    word = selected;
    QSSpellCheckEngineImp::IgnoreWordInAllCases(word, 0);
}

void QKRTFNSTextView::contextMenuEvent(QContextMenuEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // The selection is settled before the items are built, as they are enabled and filled from the
    // selected text.
    selectForContextClick(event->pos());
    const QSContextMenuItem chosen = QSContextMenu().PopupItems(
        contextMenuItems(), {event->globalPos().x(), event->globalPos().y()}, false);
    if (chosen.IsValid())
        selectMenuItem(chosen);
    event->accept();
}

void QKRTFNSTextView::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // A menu that pops up takes the focus for a moment while the editing goes on, so the scroll
    // position and the undo steps stay.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    verticalScrollBar()->setValue(0);
    // Undo steps do not outlive the editing they belong to.
    if (mUndoMgr != nullptr)
        mUndoMgr->Clear();
    // The delegate hears last, when the scroll position and the undo steps are already reset.
    if (mDelegate != nullptr)
        mDelegate->rtfTextViewDidEndEditing();
}

void QKRTFNSTextView::setSize(QAction* item) {
    if (item == nullptr)
        return;
    // Qt marks a mnemonic with "&" in the title, so "&14" has to become "14" before it is read as
    // a number. A title that gives no positive number changes nothing.
    const std::string title = item->text().remove(QLatin1Char('&')).trimmed().toStdString();
    const int size = QSStringUtils::ToInt(title);
    if (title == kOtherSizeTitle || size <= 0)
        return;
    // On a selection each run keeps its font at the new size; without one, what is typed next.
    setFontPointSize(size);
}

QKAttributedString QKRTFNSTextView::SelectedString() const {
    QKAttributedString string;
    // The selection goes into a document of its own, so that the conversion to RTF covers just
    // that part.
    QTextCursor cursor(&string.GetDocument());
    cursor.insertFragment(textCursor().selection());
    return string;
}

void QKRTFNSTextView::copy() {
    if (!textCursor().hasSelection())
        return;
    // Made before the clipboard is cleared, so that a conversion that throws leaves the old
    // contents there.
    const std::string rtf = SelectedString().RTFData();
    QSClipboard::Clear(kQSGeneralClipboard);
    QSMemObject data(0, static_cast<int>(rtf.size()) + 1);
    data.Write(rtf.data(), static_cast<int>(rtf.size()));
    QSClipboard::SetData(kQSRichTextClipboardType, data, kQSGeneralClipboard);
    QSClipboardConversions* conversions = QSAbstractSingleton<QSClipboardConversions>::Instance();
    // Without an installed converter the RTF alone is on the clipboard.
    if (conversions == nullptr)
        return;
    try {
        conversions->AddClipboardScrap(true);
    } catch (const QSException& error) {
        // The RTF stays on the clipboard for other programs.
        std::cerr << "Quillstone: the copied text has no script form: " << error.what() << '\n';
    }
}

void QKRTFNSTextView::cut() {
    if (!textCursor().hasSelection() || isReadOnly())
        return;
    // The copy reads the selection, so it must come before the removal; if it throws, the text
    // stays.
    copy();
    textCursor().removeSelectedText();
}

bool QKRTFNSTextView::SelectionLinesHoldWords() const {
    const QTextCursor cursor = textCursor();
    // Looks at whole paragraphs, not just the selected part: selecting the blank between two words
    // still gives true. Without a selection, both ends are the caret's paragraph.
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty())
            return true;
        if (block == last)
            break;
    }
    return false;
}

void QKRTFNSTextView::paste() {
    if (isReadOnly())
        return;
    const std::unique_ptr<QSMemObject> rtf =
        QSClipboard::GetData(kQSRichTextClipboardType, kQSGeneralClipboard);
    if (!rtf || rtf->GetLength() == 0) {
        // Qt's own paste takes the other types and hands them to insertFromMimeData; no step is
        // recorded in the undo manager for it.
        QTextEdit::paste();
        return;
    }
    QKAttributedString pasted;
    try {
        // RTF that cannot be read ends here, before an undo step is recorded or the text is
        // touched.
        pasted = QKAttributedString::StringWithRTF(std::string(rtf->GetData(), rtf->GetLength()));
    } catch (const QSException&) {
        QApplication::beep();
        return;
    }
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int replaced = cursor.selectionEnd() - start;
    // Must come before the first change, as it saves the text as it stands now for the undo step.
    PrepareUndoPaste(start + pasted.GetLength() - replaced);
    // The edit block makes the removal, the new paragraph and the insertion a single step in the
    // document's own undo.
    cursor.beginEditBlock();
    // InsertString joins the first pasted paragraph to the current block, so several paragraphs
    // pasted into a line with words start on a new block instead. The test runs before the
    // removal, so words about to be replaced count too.
    if (pasted.GetDocument().blockCount() > 1 && SelectionLinesHoldWords()) {
        cursor.removeSelectedText();
        cursor.insertBlock(QTextBlockFormat(), defaultTypingAttributes());
    }
    InsertString(cursor, pasted);
    cursor.endEditBlock();
    setTextCursor(cursor);
    resetTypingAttributes();
    ensureCursorVisible();
}

void QKRTFNSTextView::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasUrls()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // A link goes in as its address, as plain text in the typing attributes.
    QStringList addresses;
    for (const QUrl& url : source->urls())
        addresses << url.toString();
    // Two links become two lines. A selection is replaced by them, as insertText removes it first.
    textCursor().insertText(addresses.join(QLatin1Char('\n')), currentCharFormat());
}

void QKRTFNSTextView::PrepareUndoPaste(int point) {
    if (mUndoMgr == nullptr)
        return;
    mUndoMgr->StartUndoRecording(kPasteStepName, false, nullptr);
    // The recording may give no current step; the paste then goes ahead without one, and the
    // recording is still closed.
    if (QSUndoObject* step = mUndoMgr->GetCurrentUndo())
        RecordRestoreStep(*step, point);
    mUndoMgr->StopUndoRecording(nullptr);
}

void QKRTFNSTextView::RecordRestoreStep(QSUndoObject& into, int point) {
    // The whole text is saved, not a difference, and the handler's shared pointer keeps it for as
    // long as the handler exists.
    const std::shared_ptr<QSRozavText> saved = getRozavText();
    into.SetUndoHandler(
        [view = QPointer<QKRTFNSTextView>(this), saved, point](QSUndoObject&, QSUndoObject& redo) {
            // The step can outlive the view, whose QPointer is null from then on; the step does
            // nothing in that case.
            if (view == nullptr)
                return;
            // The redo step has to save the present text before the next call replaces it. As it
            // is recorded by this same method, undo and redo can follow each other repeatedly.
            view->RecordRestoreStep(redo, point);
            // Loading also empties the document's own undo history, so typing from before this
            // point can no longer be undone there.
            view->setRozavText(saved.get());
            view->PlaceCaret(point);
        });
}

void QKRTFNSTextView::PlaceCaret(int point) {
    QTextCursor cursor = textCursor();
    // The count includes the final paragraph separator: "abc" counts 4, and its last position is
    // 3. A point of 9 then becomes 3, and a negative one 0, since Qt refuses positions outside the
    // document.
    const int end = document()->characterCount() - 1;
    cursor.setPosition(point < 0 ? 0 : point > end ? end : point);
    setTextCursor(cursor);
    ensureCursorVisible();
}
