/*
 * Builds a list of entries from the window's live menus and the state of the text, shows it, and
 * routes the chosen command number to whoever handles it. SelectAtClick belongs before Show,
 * because the entries depend on the selection it leaves and it may move the point where the menu
 * opens. BuildItems gathers the groups in order, and RunMenu hands the choice to Dispatch. The
 * numbers given out while building must match the ranges that Dispatch tests, and
 * mElementItemCount carries the size of the element group from one to the other.
 */
#include "views/qt/view/QKScriptContextMenu.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSContextMenu.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/spelling/QSSpellingParts.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKViewLocks.h"
#include "views/qt/view/QSSynonymTitles.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace range = qs::textinterface::range;

namespace {

// The tags of the Edit and Script menus among the window's menus.
constexpr int32_t kEditMenuTag = -4;
constexpr int32_t kScriptMenuTag = -7;

// The synonyms' submenu and its first synonym, after the thesaurus entry.
constexpr int32_t kSynonymsCommand = 1273;
// Synonyms are numbered upwards from here in the order shown, so the third one is 1276. Dispatch
// accepts kMostSynonyms numbers from this one on.
constexpr int32_t kFirstSynonymCommand = 1274;

// One table serves both ends: AddCharacterExtensionItems takes the title and command from it, and
// SendExtensionAction finds the action by the command. The action is a handler's name, and some
// names differ only in the case of a letter, so they must be kept exactly.
struct Extension {
    int32_t command;
    const char* title;
    const char* action;
};
constexpr std::array<Extension, 5> kExtensions = {{
    {kQSAddContinuedExtensionCommand, "cont'd", "processAddCONTExtension"},
    {kQSAddOSExtensionCommand, "O.S.", "processAddOSExtension"},
    {kQSAddLowerOSExtensionCommand, "o.s.", "processAddosExtension"},
    {kQSAddVOExtensionCommand, "V.O.", "processAddVOExtension"},
    {kQSAddLowerVOExtensionCommand, "v.o.", "processAddvoExtension"},
}};

// Entries are created enabled, so callers leave out what is disabled instead of greying it. A
// command of 0 makes an entry inert, since Dispatch ignores it.
std::shared_ptr<QSContextMenuItem> Entry(const std::string& title, int32_t command,
                                         const char* kind = "command") {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = command;
    item->mEnabled = true;
    item->mKind = kind;
    return item;
}

// The line the platform menu draws between groups; it never leads, trails or doubles.
std::shared_ptr<QSContextMenuItem> NoneSeparator() {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = "None";
    item->mEnabled = true;
    return item;
}

// The window's menu of the tag, or null when the window has no menu bar or no such menu.
QMenu* MenuWithTag(QWidget* window, int32_t tag) {
    // Only a menu bar directly under the window counts; one nested in a child widget is not found.
    const auto* bar = window != nullptr
                          ? window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (bar == nullptr)
        return nullptr;
    for (QAction* top : bar->actions()) {
        const QVariant value = top->property(QKNSWindow::kTagProperty);
        // A missing property would read as 0 through toInt, so the isValid test keeps an untagged
        // menu from passing for one tagged 0.
        if (top->menu() != nullptr && value.isValid() && value.toInt() == tag)
            return top->menu();
    }
    return nullptr;
}

// Looks at the menu's own items and not inside its submenus; the first item with the command wins,
// and null means there is none.
QAction* ItemWithCommand(const QMenu& menu, int32_t command) {
    for (QAction* item : menu.actions()) {
        if (QKMenuCommandUIObject::TagOf(*item) == command)
            return item;
    }
    return nullptr;
}

} // namespace

QKScriptContextMenu::QKScriptContextMenu(const QSGenericPoint<int>& location,
                                         const QSGenericPoint<int>& clickPoint,
                                         QKRozavTextView* view)
    : mLocation(location), mClickPoint(clickPoint), mView(view) {}

// Asked for afresh at each use instead of being stored, so the answer turns null as soon as the
// view is destroyed.
QKRozavTextPP* QKScriptContextMenu::Pane() const {
    return mView ? mView->displayPane() : nullptr;
}

void QKScriptContextMenu::SelectAtClick() {
    // It runs in a drawing pass: a failure leaves the selection as it was.
    try {
        MoveSelectionToClick();
    } catch (const std::exception& failure) {
        QSLog(std::string("The context menu's click failed: ") + failure.what());
    }
}

void QKScriptContextMenu::MoveSelectionToClick() {
    QKRozavTextPP* pane = Pane();
    const std::shared_ptr<QSRozavText> text = mView ? mView->rozavText() : nullptr;
    if (pane == nullptr || !text || text->IsReadOnly())
        return;
    if (text->Geometry().HitTest(mClickPoint) != QSRozavTextGeometry::kHitText)
        return;
    const int offset = text->Geometry().PositionFromPoint(mClickPoint);
    const QSRangeSpec at(offset);
    const int paragraphEnd =
        text->ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, at)).end;
    // Resolved before the selection changes and needed on both paths, because the test below
    // compares the final selection with it.
    const QSGenericRange<int> word = text->ResolveRange(QSWordRangeSpec(at, false));
    // If the paragraph's text ends at 40, a click that resolves to 40 puts the caret there, while
    // one that resolves to 37 selects the word around 37.
    if (offset == paragraphEnd)
        pane->SetSelection(at, true);
    else
        pane->SetSelection(QSRangeSpec(word), true);
    pane->RefreshAll();

    // The selection is read back from the text and not assumed. When it is exactly the clicked
    // word the menu stays where it was to open; any other result, such as a caret at the
    // paragraph's end, moves it.
    const QSGenericRange<int> selection = text->ResolveRange(range::SELECTION);
    if (selection.start == word.start && selection.end == word.end)
        return;
    // The menu opens at the vertical middle of the selected line (the view's y grows downwards).
    const QSGenericRect<int> shown =
        selection.IsEmpty() ? text->GetCharRect(true, true, QSPositionSpec(selection.start))
                            : text->Geometry().GetTextRect(QSRangeSpec(selection), true, true);
    // Shifts by the distance from the click to the line's middle, which keeps any offset between
    // location and click. With a click at y 100 and a line at 110 that is 20 high, the shift is
    // 110 + 10 - 100 = 20.
    mLocation.y += shown.y + shown.height / 2 - mClickPoint.y;
}

void QKScriptContextMenu::Show() {
    QKRozavTextPP* pane = Pane();
    if (pane == nullptr)
        return;
    try {
        pane->RefreshAll();
        RunMenu(BuildItems());
    } catch (const std::exception& failure) {
        QSLog(std::string("The context menu could not be shown: ") + failure.what());
    }
}

void QKScriptContextMenu::AddEditItems(QSContextMenuItems& items) {
    QWidget* window = mView->window();
    QMenu* edit = MenuWithTag(window, kEditMenuTag);
    if (edit == nullptr)
        return;
    // Validated as the menu would be when it opens, without leaving its items disabled.
    const auto take = [&](int32_t command) {
        QAction* item = ItemWithCommand(*edit, command);
        if (item == nullptr || !QKMenuValidation::ValidateItem(*item, window))
            return false;
        // The title is read after validation, so a title that validation changes is shown in its
        // new form.
        items.push_back(Entry(item->text().toStdString(), command));
        return true;
    };
    // Both are taken before the test. Joined in one condition, a successful Undo would
    // short-circuit it and Redo would never be added.
    const bool undo = take(kQSUndoCommand);
    const bool redo = take(kQSRedoCommand);
    if (undo || redo)
        items.push_back(NoneSeparator());
    for (const int32_t command :
         {kQSCutCommand, kQSCopyCommand, kQSPasteCommand, kQSClearCommand, kQSSelectAllCommand})
        take(command);
}

void QKScriptContextMenu::AddInsertItems(QSContextMenuItems& items) {
    QWidget* window = mView->window();
    QMenu* script = MenuWithTag(window, kScriptMenuTag);
    if (script == nullptr)
        return;
    const auto enabled = [window](QAction* item) {
        return item != nullptr && QKMenuValidation::ValidateItem(*item, window);
    };
    if (enabled(ItemWithCommand(*script, kQSInsertScriptNoteCommand)))
        items.push_back(Entry("Insert ScriptNote", kQSInsertScriptNoteCommand));
    QAction* character = ItemWithCommand(*script, kQSInsertNonSpeakingCharacterCommand);
    if (enabled(character)) {
        // The flag is passed because the constructor takes one; whether the item is enabled was
        // already settled by the validation above.
        bool ignored = false;
        const std::string title = QKMenuCommandUIObject(character, &ignored).GetTitle();
        items.push_back(Entry("Insert " + title, kQSInsertNonSpeakingCharacterCommand));
    }
}

void QKScriptContextMenu::AddThesaurusItems(QSContextMenuItems& items) {
    const std::shared_ptr<QSRozavText> text = mView->rozavText();
    if (!text)
        return;
    const std::string word = QSSynonymTitles::SelectedWord(text->GetText(range::SELECTION, 0));
    if (word.empty())
        return;
    items.push_back(Entry("-", 0, "seperator"));
    items.push_back(Entry("Thesaurus", QKRozavTextView::kThesaurusCommand));
    // The look-up uses WordToLookUp's form of the word, while the titles below are made from the
    // word as it was selected.
    const std::vector<QSThesaurusEntry> meanings =
        QSSpellCheckEngine::GetThesaurusEntries(QSSynonymTitles::WordToLookUp(word));
    // The Thesaurus entry is already in the list and stays there even when no meanings are found.
    if (meanings.empty())
        return;
    auto synonyms = Entry("Synonyms", kSynonymsCommand, "popup");
    int32_t command = kFirstSynonymCommand;
    // The title is also the replacement text, since Dispatch passes it to
    // replaceSelectionWithString. Decorating it here would put the decoration into the script.
    for (const std::string& title : QSSynonymTitles::Of(word, meanings))
        synonyms->mSubItems.push_back(Entry(title, command++, "thesaurus"));
    items.push_back(Entry("-", 0, "seperator"));
    items.push_back(synonyms);
}

void QKScriptContextMenu::AddChangeElementItems(QSContextMenuItems& items) {
    auto* text = dynamic_cast<QSSPText*>(mView->rozavText().get());
    QSScript* script = text != nullptr ? text->GetScript() : nullptr;
    if (script == nullptr)
        return;
    const QSElement* element = script->GetElementInRange(QSRangeSpec(range::START_OF_SELECTION));
    if (element == nullptr)
        return;
    const QSGenericRange<int> selection = text->ResolveRange(range::SELECTION);
    const QSGenericRange<int> paragraph = text->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(selection.start)));
    // An element is ticked only when the selection stays within one paragraph. In a paragraph from
    // 10 to 30, a selection from 12 to 20 ticks its element; one from 12 to 35 leaves the name
    // blank, as it reaches into the next paragraph.
    const std::string current = paragraph.start <= selection.start && paragraph.end >= selection.end
                                    ? element->GetName()
                                    : std::string();
    auto popup = Entry("Change Element To", kQSChangeElementMenuCommand, "popup");
    // The popup itself takes the base number and the elements follow from base + 1 in list order.
    // Dispatch relies on this order to turn a number back into an index.
    int32_t n = 0;
    for (const QSElement& each : script->GetElementList().GetElements()) {
        auto sub = Entry(each.GetName(), kQSChangeElementMenuCommand + ++n);
        sub->mChecked = each.GetName() == current;
        popup->mSubItems.push_back(std::move(sub));
    }
    mElementItemCount = static_cast<uint32_t>(n) + 1;
    items.push_back(std::move(popup));
}

void QKScriptContextMenu::AddCharacterExtensionItems(QSContextMenuItems& items) {
    items.push_back(NoneSeparator());
    for (const Extension& extension : kExtensions)
        items.push_back(Entry(extension.title, extension.command));
}

QSContextMenuItems QKScriptContextMenu::BuildItems() {
    QSContextMenuItems items;
    if (!mView)
        return items;
    AddEditItems(items);
    items.push_back(NoneSeparator());
    const std::shared_ptr<QSRozavText> text = mView->rozavText();
    auto* script = dynamic_cast<QSSPText*>(text.get());
    if (script != nullptr) {
        AddChangeElementItems(items);
        items.push_back(NoneSeparator());
    }
    AddInsertItems(items);
    items.push_back(Entry("Insert Image...", kQSInsertImageCommand));
    // The type comes from the start of the selection. A text that is no script's gets kInvalid, so
    // it is offered no extensions but still gets the spelling entries, which only a cast list goes
    // without.
    const int32_t element =
        script != nullptr
            ? script->Elements().GetElementTypeInRange(QSRangeSpec(range::START_OF_SELECTION))
            : QSElement::kInvalid;
    if (element == QSElement::kCharacter)
        AddCharacterExtensionItems(items);
    if (element != QSElement::kCastList)
        AddSpellingItems(items);
    AddThesaurusItems(items);
    return items;
}

void QKScriptContextMenu::AddSpellingItems(QSContextMenuItems& items) {
    QKRozavTextPP* pane = Pane();
    const std::shared_ptr<QSRozavText> text = mView->rozavText();
    if (pane == nullptr || !text || pane->GetSpelling() == nullptr)
        return;
    // These entries keep the command numbers the checker gave them, and Dispatch offers the number
    // to the pane first.
    const QSContextMenuItems spelling = pane->GetSpelling()->GetSpellingContextMenuItems(*text);
    items.insert(items.end(), spelling.begin(), spelling.end());
}

void QKScriptContextMenu::RunMenu(const QSContextMenuItems& items) {
    if (!mView)
        return;
    // The location is in the view's coordinates, but the popup is placed on the screen.
    const QPoint global = mView->mapToGlobal(QPoint(mLocation.x, mLocation.y));
    const QSContextMenuItem chosen =
        QSContextMenu().PopupItems(items, QSGenericPoint<int>(global.x(), global.y()), false);
    // Caught apart from Show's own handler, so the log tells a failed command from a menu that
    // could not be shown.
    try {
        Dispatch(chosen);
    } catch (const std::exception& failure) {
        QSLog(std::string("The context menu's command failed: ") + failure.what());
    }
}

void QKScriptContextMenu::Dispatch(const QSContextMenuItem& chosen) {
    const int32_t command = chosen.mCommandId;
    QKRozavTextPP* pane = Pane();
    if (command == 0 || pane == nullptr)
        return;
    // A pane command (a spelling fix among them) may change the text under the menu.
    if (pane->ExecuteCommand(command)) {
        pane->RefreshAll();
        return;
    }
    // A command that the pane or the application accepts ends here, so the element, synonym and
    // extension numbers must not clash with theirs or the handlers below are never reached.
    if (QSApp* app = QSApp::Instance(); app != nullptr && app->PerformCommandWithID(command, true))
        return;
    const int32_t first = kQSChangeElementMenuCommand + 1;
    if (command >= first &&
        command <= kQSChangeElementMenuCommand + static_cast<int32_t>(mElementItemCount)) {
        const auto* text = dynamic_cast<QSSPText*>(mView->rozavText().get());
        if (text == nullptr || text->GetScript() == nullptr)
            return;
        mView->setFocus(Qt::OtherFocusReason);
        // Held to the end of this block, so it covers both the command and the redraw after it.
        const QKDisplayLock display(*mView);
        // The command takes a zero-based index: base + 3 is the third element and gives 2.
        QSChangeCurrentElementCommand(text->GetScript(), command - first).Execute();
        pane->RefreshAll();
        return;
    }
    if (command == QKRozavTextView::kThesaurusCommand) {
        mView->lookUpSelectedWord(QKRozavTextView::LookUpSource::kContextMenu);
        return;
    }
    if (command >= kFirstSynonymCommand &&
        command < kFirstSynonymCommand + static_cast<int32_t>(QSSynonymTitles::kMostSynonyms)) {
        mView->replaceSelectionWithString(chosen.mTitle);
        return;
    }
    // Whatever is left comes here; a number that is not in the extension table does nothing.
    SendExtensionAction(command);
}

void QKScriptContextMenu::SendExtensionAction(int32_t command) {
    for (const Extension& extension : kExtensions) {
        if (extension.command == command) {
            QKResponderChain::TryToPerform(mView, extension.action);
            return;
        }
    }
}
