/*
 * Runs a small text edit on top of a QSRozavText, leaving the view, its frame, the measuring
 * graphics and the paint surface to the derived host. Text comes in through the setters or as a
 * shared object, is scanned for addresses that become engine links, and is laid out by SetBounds.
 * Keys pass through HandleKey, which keeps the font, widens a single line and tells the listeners.
 * The mouse listener and the command handler are built over mText, so both must be rebuilt when it
 * is replaced. Most methods accept a null mText, which AttachSharedText can leave behind.
 */
#include "views/edit/QSRozavTextEdit.h"

#include "core/base/QSApplicationLauncher.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSClock.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSMouseEvent.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "editing/commands/QSPasteCommand.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/typing/QSRozavMouseListener.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/edit/QSEditLinks.h"

#include <unicode/unistr.h>

#include <cmath>
#include <stdexcept>

namespace names = QSNotificationNames;
namespace range = qs::textinterface::range;

namespace {

// A single-line edit is never laid out narrower than this.
constexpr int kMinimumLineWidth = 1000;

// Being marked as never returning, it lets the functions that must give a value end in this call
// without a return statement.
[[noreturn]] void Unhandled() {
    throw std::domain_error("unhandled");
}

QSColor PlaceholderGrey() {
    return QSColor(QSRozavTextEdit::kPlaceholderGrey, QSRozavTextEdit::kPlaceholderGrey,
                   QSRozavTextEdit::kPlaceholderGrey);
}

QSFontSpec InGrey(const QSFontSpec& font) {
    QSFontSpec grey = font;
    grey.SetTextColor(PlaceholderGrey());
    return grey;
}

QSFontDesc AllValid(const QSFontSpec& font) {
    QSFontDesc desc(font);
    desc.SetAllValid(true);
    return desc;
}

std::string ToUTF8(const std::u16string& units) {
    std::string utf8;
    // The ICU string borrows the units instead of copying them, and the false says they need not
    // end in a null; they only have to last for this statement.
    icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())).toUTF8String(utf8);
    return utf8;
}

// The action of an edit's links: only a release that leaves a caret strictly inside the link,
// not put there by a key, opens its address.
int64_t OpenLinkOnRelease(mem_reference record, link_record* link, int64_t verb) {
    if (verb != kPgLinkMouseUp || link == nullptr)
        return 0;
    QSRozavWrapper* owner = QSRozavWrapper::GetOwner(record);
    QSRozavText* text = owner != nullptr ? owner->AsRozavText() : nullptr;
    if (text == nullptr)
        return 0;
    // Only the bounds matter to the rule, so the address stays empty here; the one to open is read
    // from the engine's link below.
    const QSEditLink range{static_cast<int>(link->begin), static_cast<int>(link->end), {}};
    const bool byKey = QSEvent::GetLastEventKind() == QSEvent::kKeyEvent;
    if (!QSShouldFollowLink(range, text->GetSelection(), byKey))
        return 0;
    if (QSApplicationLauncher* launcher = QSApplicationLauncher::Instance())
        launcher->OpenURL(ToUTF8(PgEngineLinkName(*link)));
    return 0;
}

} // namespace

QSRozavTextEdit::QSRozavTextEdit()
    : mText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true)),
      mPlaceholderFont(QSFontSpec::GetDefaultFontName(), 12, 0, QSColor::Black(), QSColor::White(),
                       0, 0, 0, 0, 0, 0, 0) {
    // Both calls read mText, which the initializer list has already made.
    InstallMouseListener();
    InitCommandHandler();
}

QSRozavTextEdit::~QSRozavTextEdit() {
    // The text may be shared and outlive this edit, so it must not keep a pointer to it. Another
    // edit may have taken the role since, and that one is left in place.
    if (mText && mText->GetDrawPrepMgr() == this)
        mText->SetDrawPrepMgr(nullptr);
}

std::string QSRozavTextEdit::GetText() {
    return mText ? mText->GetText(range::DOCUMENT, 0) : std::string();
}

void QSRozavTextEdit::SetText(const std::string& text) {
    if (!mText)
        return;
    mText->Editing().ReplaceRangeWithAttributedText(text, nullptr, range::DOCUMENT);
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    // The text is read back rather than taken from the argument, so the link offsets count in what
    // the text now holds.
    DetectLinks(GetText());
    // Given while the edit draws nothing of its own accord, such as before it first had the
    // keyboard, the text shows at once all the same.
    Redraw();
}

std::u16string QSRozavTextEdit::GetText16() {
    return mText ? mText->GetText16(range::DOCUMENT, 0) : std::u16string();
}

void QSRozavTextEdit::InsertAttributedString(const QSAttributedString& string) {
    if (mText)
        mText->Editing().InsertAttributedString(string, range::SELECTION, true);
}

void QSRozavTextEdit::SetAttributedText(const QSAttributedString& string) {
    if (!mText)
        return;
    mText->Editing().SetAttributedString(string);
    DetectLinks(string.GetText());
    Redraw();
}

void QSRozavTextEdit::Open(const QSGenericRect<int>& frame, const QSAttributedString& text,
                           bool multiLine, bool) {
    // The wrapping must be known and the text in place before the layout, because a single line's
    // width is measured from its content.
    mWraps = multiLine;
    SetAttributedText(text);
    SetFrameAndLayout(frame);
    mOpen = true;
}

QSAttributedString QSRozavTextEdit::GetAttributedText() {
    QSAttributedString text;
    if (mText)
        mText->Editing().GetWholeAttributedString(text);
    return text;
}

void QSRozavTextEdit::CopyTextFrom(QSRozavText* other) {
    if (!mText)
        return;
    if (other != nullptr) {
        mText->PasteText(*other, range::DOCUMENT, false, 0);
        // The paste covers the whole document, so offsets found in the other text hold in this one
        // too.
        DetectLinks(other->GetText(range::DOCUMENT, 0));
        return;
    }
    mText->InsertText("", range::SELECTION, false, false);
    mText->Selection().SetSelection(QSRangeSpec(0), false);
}

QSTextInterface* QSRozavTextEdit::GetTextInterface() {
    return mText.get();
}

QSScrollable* QSRozavTextEdit::GetScrollable() {
    // Points into the current text, so it must not be kept past AttachSharedText, which may let
    // that text go.
    return mText ? &mText->GetScroller() : nullptr;
}

void QSRozavTextEdit::UpdateScroller() {
    if (mText)
        mText->GetScroller().CheckScrollLimits();
}

void QSRozavTextEdit::ClickAt(const QSGenericPoint<int>& point) {
    const QSMouseEvent click(false, false, false, QSClock(), 1, point, 0);
    GetMouseListener().MouseDown(click);
    GetMouseListener().MouseUp(click);
}

void QSRozavTextEdit::SelectRange(const QSRangeSpec& range) {
    if (mText)
        mText->Selection().SetSelection(range, true);
}

QSGenericRange<int> QSRozavTextEdit::ResolveRange(const QSRangeSpec& range) {
    return mText ? mText->ResolveRange(range) : QSGenericRange<int>();
}

void QSRozavTextEdit::SelectWordAt(const QSGenericPoint<int>& point) {
    if (!mText)
        return;
    // The point gives a character offset, the offset is widened to the word around it, and that
    // range is selected.
    const int offset = mText->Geometry().PositionFromPoint(point);
    const QSGenericRange<int> word =
        mText->ResolveRange(QSWordRangeSpec(QSRangeSpec(offset), false));
    mText->Selection().SetSelection(QSRangeSpec(word), true);
}

bool QSRozavTextEdit::ExecuteCommand(int32_t commandId) {
    if (commandId == kQSPasteCommand) {
        // Paste gives no result, so the command counts as handled whatever was pasted.
        Paste();
        return true;
    }
    // The edit keeps no undo of its own, so undo and redo have nothing to act on.
    if (commandId == kQSUndoCommand || commandId == kQSRedoCommand)
        return false;
    // An id the factory makes no command for comes back empty, and false tells the caller that
    // nothing ran.
    const QSCommand command = QSTextPaneCommandFactory().MakeCommand(commandId, *this);
    if (command.IsEmpty())
        return false;
    command.SetSourceKind(mCommandParameter);
    return command.Execute();
}

bool QSRozavTextEdit::UpdateCommand(QSCommandUIObject& element) {
    const int32_t tag = element.GetTag();
    if (tag == kQSUndoCommand || tag == kQSRedoCommand) {
        // Undo and redo are answered here, before the factory is asked, so the item is greyed with
        // a title saying so.
        element.SetEnabled(false);
        element.SetTitle(QSStringResourceMgr::GetString(
            tag == kQSUndoCommand ? QSCoreStrings::kCantUndo : QSCoreStrings::kCantRedo));
        return true;
    }
    return QSTextPaneCommandFactory().MakeCommand(tag, *this).Update(element);
}

void QSRozavTextEdit::Paste() {
    if (mText)
        QSPasteCommand(mText).Execute();
    // The paste can change the text's length, so the scroll limits are checked after it.
    UpdateScroller();
}

void QSRozavTextEdit::Copy() {
    mCommandHandler->Copy();
}

void QSRozavTextEdit::Cut() {
    mCommandHandler->Cut();
}

void QSRozavTextEdit::GainFocus() {
    if (!mText)
        return;
    mText->SetActive(true);
    // The text now holds a plain pointer to this edit, which LoseFocus or the destructor takes
    // back.
    mText->SetDrawPrepMgr(this);
}

void QSRozavTextEdit::LoseFocus() {
    if (!mText)
        return;
    // Caret and scroll position are reset while the text is still active and tied to this edit;
    // then the two steps of GainFocus are undone in reverse order.
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    SetScrollPosition({0, 0});
    mText->SetDrawPrepMgr(nullptr);
    mText->SetActive(false);
}

void QSRozavTextEdit::SetBackgroundColor(const QSColor& color) {
    if (mText)
        mText->SetBackgroundColor(color);
}

QSColor QSRozavTextEdit::GetBackgroundColor() {
    return mText ? mText->GetBackgroundColor() : QSColor::White();
}

void QSRozavTextEdit::SetBounds(const QSGenericRect<int>& rect) {
    if (!mText)
        return;
    QSGenericRect<int> area = AdjustTextRect(rect);
    if (!mWraps) {
        // A text 640 wide gets an area of 1000, one 1400 wide gets 1400. The width given by the
        // caller is ignored for a single line.
        const int width = MeasureText(mText->GetFontSpec(range::DOCUMENT));
        area.width = width < kMinimumLineWidth ? kMinimumLineWidth : width;
    }
    // The host hears of the final area, after the single-line width is settled and before the text
    // takes it.
    BoundsWillChange(area);
    mText->Drawing().SetPageAreaBounds(area);
    mText->SetPaintSurface(MakePaintSurface(), false);
    // The text goes out as its QSTextInterface part, whose address can differ from that of the
    // whole object, so observers should compare against the same type.
    QSNotificationCenter::The().PostNotification(names::kCheckMaxScrollChanged,
                                                 static_cast<QSTextInterface*>(mText.get()));
}

void QSRozavTextEdit::SetFrameAndLayout(const QSGenericRect<int>& rect) {
    if (!mText) {
        SetFrame(rect);
        return;
    }
    // Holds drawing back while the frame, the page area and the scroll limits change one after
    // another; at the end of the scope it resumes without asking for a redraw.
    const StSuspendTextDrawing suspended(*mText, false);
    SetFrame(rect);
    SetBounds(rect);
    UpdateScroller();
}

void QSRozavTextEdit::HandleKey(const QSKey& key) {
    if (!mText)
        return;
    // Dropped before an event is made, so the text stays as it is and no message goes out.
    if (key.GetKeyCode() == QSKeyMap::kEnter && !mWraps)
        return;
    QSKeyEvent event(false, false, false, QSClock(), key, std::string(), false);
    // Taken before the key is handled, because afterwards the selection may stand in a different
    // font.
    const QSFontDesc font = mText->GetFontSpec(range::SELECTION);
    mText->KeyDown(event);
    // Quietly: the key has told of its change, and a format step of its own would end the
    // typing's undo step at every key.
    mText->SetFontSpec(AllValid(font), range::SELECTION, false);
    if (!mWraps) {
        const int width = MeasureText(font);
        QSGenericRect<int> area = mText->Pages().GetPageAreaBounds();
        // The area only grows here: typing from 990 to 1040 widens 1000 to 1040, and deleting
        // again leaves it at 1040 until SetBounds measures afresh.
        if (area.width < width) {
            area.width = width;
            mText->Drawing().SetPageAreaBounds(area);
        }
    }
    // Sent for every key that gets this far, without a check that the text changed; arrow keys
    // count too.
    DispatchMessage(QSGenericMessage(kEditModified));
}

void QSRozavTextEdit::RunKeyHandler(QSKeyEvent& event) {
    QSKeyHandlerFactory* factory = GetKeyHandlerFactory();
    if (factory == nullptr)
        return;
    // The handler lives only for this statement. Without a factory the key is dropped silently.
    factory->CreateKeyHandler(*this, event)->HandleKey();
}

void QSRozavTextEdit::HandleMouseDragged(const QSMouseEvent& event) {
    GetMouseListener().MouseDragged(event);
    DidScroll();
}

void QSRozavTextEdit::SetPlaceholderFont(const QSFontSpec& font, const QSRangeSpec& range) {
    mPlaceholderFont = InGrey(font);
    if (mText)
        mText->SetFontSpec(AllValid(font), range, true);
}

void QSRozavTextEdit::AttachString(void* view, const std::string& text, bool wraps, bool attach) {
    mWraps = wraps;
    // The text is in place before the host's AttachToView runs.
    SetText(text);
    AttachToView(view, attach);
}

void QSRozavTextEdit::AttachAttributedString(void* view, const QSAttributedString& text, bool wraps,
                                             bool attach) {
    mWraps = wraps;
    SetAttributedText(text);
    AttachToView(view, attach);
}

void QSRozavTextEdit::AttachSharedText(void* view, std::shared_ptr<QSRozavText> text, bool wraps,
                                       bool attach) {
    mWraps = wraps;
    // Done while mText still names the old text, which may live on with other owners and must not
    // keep pointing here.
    if (mText && mText->GetDrawPrepMgr() == this)
        mText->SetDrawPrepMgr(nullptr);
    mText = std::move(text);
    if (mText)
        mPlaceholderFont = InGrey(mText->GetFontSpec(range::SELECTION));
    // The listener and the handler were made over the previous text; without these two calls,
    // clicks and commands would still go to it.
    InstallMouseListener();
    InitCommandHandler();
    AttachToView(view, attach);
}

void QSRozavTextEdit::Draw(QSGraphics& graphics, bool focused) {
    QSGenericRect<int> bounds = GetBounds();
    if (focused && mText) {
        graphics.FillRect(bounds, mText->GetBackgroundColor());
        mText->Drawing().DrawInRect(graphics, bounds);
        if (mText->GetTextLength() == 0 && !mPlaceholder.empty()) {
            // Drawn in its exact rectangle: a short placeholder is not lifted to a line.
            QSFontSpec font = mPlaceholderFont;
            // Changes a copy, so scaling never builds up from one draw to the next. Scaling counts
            // in thousandths: size 12 at 1500 is drawn at 18.
            font.SetStyle(font.GetStyle() | QSFontSpec::kInterfaceFont);
            // It stands where the text would be, so it is as large as the text is shown: a
            // card's text on a zoomed board is laid out at the board's zoom.
            font.SetSize(
                static_cast<int32_t>(std::lround(font.GetSize() * (mText->GetScaling() / 1000.0))));
            graphics.DrawTextInRect(mPlaceholder, mText->Pages().GetPageAreaBounds(), 0, font,
                                    false);
        }
    }
    if (mDrawBorder) {
        // Bounds of 100 by 20 at the origin give a frame from y 1, 99 wide and 19 high, so its
        // bottom edge stays at 20.
        bounds.y += 1;
        bounds.width -= 1;
        bounds.height -= 1;
        graphics.DrawFocusFrame(bounds, !focused);
    }
}

void QSRozavTextEdit::SendLoseFocus() {
    // Only tells the listeners; the caret, the scroll position and the active state are changed by
    // LoseFocus.
    DispatchMessage(QSGenericMessage(kEditLoseFocus));
}

void QSRozavTextEdit::SendEscapeKey() {
    DispatchMessage(QSGenericMessage(kEditEscapeKeyPressed));
}

void QSRozavTextEdit::SendTabKey(bool backTab) {
    DispatchMessage(QSTabKeyMessage(backTab));
}

QSGenericPoint<int> QSRozavTextEdit::GetScrollPosition() {
    Unhandled();
}

// An edit shown nowhere has nothing to draw again.
void QSRozavTextEdit::Redraw() {}

bool QSRozavTextEdit::IsFocused() {
    Unhandled();
}

void QSRozavTextEdit::ActivatePaintSurface() {
    Unhandled();
}

QSUndoable* QSRozavTextEdit::GetUndoable() {
    Unhandled();
}

void QSRozavTextEdit::InitCommandHandler() {
    mCommandHandler = std::make_unique<QSRozavCmdHandler>(mText);
}

void QSRozavTextEdit::DetectLinks(const std::string& content) {
    if (!mText)
        return;
    // Links are added and none removed, so the callers run this just after replacing the whole
    // text. The offsets must come from the same content, in UTF-16 units.
    const mem_reference record = mText->GetRozavRef();
    for (const QSEditLink& link : QSFindEditLinks(content)) {
        const select_pair at{link.start, link.end};
        // Copies the address out of the temporary ICU string, whose buffer is gone after this
        // statement.
        const std::u16string address =
            icu::UnicodeString::fromUTF8(link.address).getTerminatedBuffer();
        PgEngineAddSourceLink(record, &at, reinterpret_cast<const uint16_t*>(address.c_str()),
                              nullptr, OpenLinkOnRelease, 0, 0, 0, false);
    }
}

void QSRozavTextEdit::InstallMouseListener() {
    if (!mText) {
        // Without a text there is nothing to click in, and the listener over the old text must not
        // stay.
        SetMouseListener(nullptr);
        return;
    }
    // The engine tells a clicked link, whose action opens its address.
    SetMouseListener(std::make_shared<QSRozavMouseListener>(mText));
}

int QSRozavTextEdit::MeasureText(const QSFontSpec& font) {
    QSGraphics graphics = MakeGraphics();
    // Measures the whole text as if it were all in this one font, whatever fonts its parts have.
    return graphics.GetTextExtent(GetText(), font).width;
}
