/*
 * Builds the font window's rows on first request and writes the edited ones back. An editable row
 * carries a getter and a setter that reach its target (engine text, script or the caller's
 * description), so the window handles them alike. A font travels through the getter into the row's
 * working description and, when Apply runs, through the setter back. For writes to a text, Apply
 * first keeps the old fonts in copies of the rows, which become the undo step. The order of mRows
 * is the order of writing.
 */
#include "dialogs/fonts/QSFontDialogDataSource.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "dialogs/fonts/QSFontDialogUndo.h"
#include "document/QSSPDocument.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Null both for no display and for a display whose text interface is of another kind; callers
// treat the two alike.
QSRozavText* EngineTextOf(QSTextDisplay* display) {
    return display != nullptr ? dynamic_cast<QSRozavText*>(display->GetTextInterface()) : nullptr;
}

// The element of the style sheet now: a row outlives any one element list, which the element
// settings replace.
QSElement* FindElement(QSScript& script, const QSStyleSheetID& id) {
    // A negative index stands for an ID that no element has. The returned pointer leads into the
    // current list, so the row closures look it up on each call and never store it.
    QSElementList& elements = script.GetElementList();
    const int index = elements.IndexOf(elements.FindElementByStyleSheetID(id));
    return index < 0 ? nullptr : &*std::next(elements.GetElements().begin(), index);
}

// Scene numbers offer no colour, strikeout or capitalization; highlighting stays usable. A control
// ID added later is enabled unless it is listed here.
bool SceneNumberControl(QSFontDialogControlID control) {
    switch (control) {
    case QSFontDialogControlID::ColorLabel:
    case QSFontDialogControlID::ColorWell:
    case QSFontDialogControlID::StrikeOut:
    case QSFontDialogControlID::Capitalization:
        return false;
    default:
        return true;
    }
}

} // namespace

QSFontDialogDataSource::QSFontDialogDataSource(std::shared_ptr<QSDocument> document,
                                               uint64_t identifier, QSFontDesc* external,
                                               QSTextDisplay* display)
    : mDocument(std::move(document)), mIdentifier(identifier), mExternal(external),
      mDisplay(display) {}

size_t QSFontDialogDataSource::GetItemCount() {
    BuildRowsOnce();
    return mRows.size();
}

// A -1 from IndexForIdentifier turns into a huge size_t here, so it also ends in the exception.
QSFontDialogItem& QSFontDialogDataSource::GetItem(size_t index) {
    BuildRowsOnce();
    if (index >= mRows.size())
        throw std::runtime_error("Invalid index.");
    return *mRows[index];
}

// For a script with a null display the rows run Features, Selected Text, Scene Numbers, Mores and
// Continueds, Index Card, Script Elements, then the elements, so kFirstElement (9) gives index 6.
// Both headers share kHeadings, and asking for that gives 0.
int64_t QSFontDialogDataSource::IndexForIdentifier(uint64_t identifier) {
    BuildRowsOnce();
    for (size_t index = 0; index < mRows.size(); ++index) {
        if (mRows[index]->GetIdentifier() == identifier)
            return static_cast<int64_t>(index);
    }
    return -1;
}

// The cast also yields null for a null document. An override changes which elements get rows, but
// those rows still read and write through the script's own list, by style sheet ID.
QSElementList* QSFontDialogDataSource::GetElementList() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.get());
    return script != nullptr ? &script->GetScript().GetElementList() : nullptr;
}

// Building waits for the first request because GetElementList is virtual: called from the
// constructor, it would not reach an override. The flag is set before the build, so a call back
// into the accessors meanwhile does not start a second one.
void QSFontDialogDataSource::BuildRowsOnce() {
    if (mBuilt)
        return;
    mBuilt = true;
    InitializeItems();
}

void QSFontDialogDataSource::AddRow(std::string name, uint64_t identifier,
                                    QSFontDialogItem::Getter getter,
                                    QSFontDialogItem::Setter setter,
                                    QSFontDialogItem::ControlTest test) {
    const auto dimmed = [&] {
        mRows.push_back(std::make_unique<QSFontDialogUnavailableItem>(std::move(name), identifier));
    };
    // This test comes before the external one, so a row without a target stays dimmed even when
    // the window was opened for its identifier.
    if (!getter && !setter)
        return dimmed();
    const bool externalRow = mExternal != nullptr && identifier == mIdentifier &&
                             mIdentifier != kSelectedTextOnly && mIdentifier != kAllRows;
    // The caller's description takes the place of the document as target: the closures hold the
    // bare pointer, which is why it must outlive this object.
    if (externalRow) {
        QSFontDesc* external = mExternal;
        getter = [external] { return *external; };
        setter = [external](const QSFontDesc& desc) { *external = desc; };
    }
    // Opened with kSceneNumbers (4), only row 4 passes; opened with kSelectedText or kAllRows,
    // every row that has a target does.
    const bool editable = mIdentifier == kAllRows || mIdentifier == kSelectedText ||
                          identifier == mIdentifier;
    if (!editable)
        return dimmed();
    mRows.push_back(std::make_unique<QSFontDialogEditableItem>(
        std::move(name), identifier, std::move(getter), std::move(setter), std::move(test)));
}

void QSFontDialogDataSource::InitializeItems() {
    mRows.push_back(std::make_unique<QSFontDialogHeaderItem>("Features", kHeadings));
    // The row takes the identifier the window was opened with, so that under kSelectedTextOnly it
    // matches in AddRow and is the one editable row.
    const uint64_t selectedTextId =
        mIdentifier == kSelectedTextOnly ? kSelectedTextOnly : kSelectedText;
    if (mDisplay == nullptr) {
        AddRow("Selected Text", kSelectedText, {}, {});
    } else if (QSRozavText* text = EngineTextOf(mDisplay)) {
        // Both closures ask for the selection when they run, not when the row is built. The undo
        // handler relies on this: it restores the selection first and then calls them.
        AddRow(
            "Selected Text", selectedTextId,
            [text] { return text->GetFontSpec(QSRangeSpec(text->GetSelection())); },
            [text](const QSFontDesc& desc) {
                text->SetFontSpec(desc, QSRangeSpec(text->GetSelection()), true);
            });
    }
    auto* document = dynamic_cast<QSSPDocument*>(mDocument.get());
    if (document == nullptr)
        return;
    // The closures keep this bare pointer. It stays good while mDocument holds the document, and
    // the undo handler locks the document before it calls a copied row.
    QSScript* script = &document->GetScript();
    AddRow(
        "Scene Numbers", kSceneNumbers,
        [script] {
            return QSFontDesc(script->GetSPText()->GetTextData().GetSceneNumberMgr().GetFontSpec());
        },
        [script](const QSFontDesc& desc) {
            script->GetSPText()->GetTextData().GetSceneNumberMgr().SetFontSpec(desc);
        },
        SceneNumberControl);
    AddRow(
        "Mores and Continueds", kMoresAndContinueds,
        [script] { return QSFontDesc(script->GetMoreContinued().GetFontSpec()); },
        [script](const QSFontDesc& desc) { script->GetMoreContinued().SetFontSpec(desc); });
    AddRow("Index Card", kIndexCard, {}, {});

    QSElementList* elements = GetElementList();
    if (elements == nullptr)
        return;
    mRows.reserve(mRows.size() + 1 + elements->GetElements().size());
    mRows.push_back(std::make_unique<QSFontDialogHeaderItem>("Script Elements", kHeadings));
    // Dimmed rows use up a number too, so the third element has 9 + 2 = 11 whichever rows are
    // editable.
    uint64_t identifier = kFirstElement;
    for (const QSElement& element : elements->GetElements()) {
        const QSStyleSheetID id = element.GetParagraphSpec().GetStyleSheetID();
        AddRow(
            element.GetLocalizedName(), identifier++,
            [script, id] {
                const QSElement* now = FindElement(*script, id);
                // An element that has since gone reads as a default description, and the setter
                // below then writes nothing.
                return now != nullptr ? QSFontDesc(now->GetFontSpec()) : QSFontDesc();
            },
            [script, id](const QSFontDesc& desc) {
                QSElement* now = FindElement(*script, id);
                if (now == nullptr)
                    return;
                now->GetFontSpec() = desc;
                script->ApplyElementFont(*now, true);
            });
    }
}

void QSFontDialogDataSource::Apply() {
    // The caller's description is the target here, so the rows are written directly and no undo
    // step is made.
    if (mExternal != nullptr && mIdentifier != kSelectedTextOnly && mIdentifier != kSelectedText) {
        for (const auto& row : mRows)
            row->ApplyIfModified();
        return;
    }
    const auto selection = std::find_if(mRows.begin(), mRows.end(), [](const auto& row) {
        return row->GetIdentifier() == kSelectedTextOnly || row->GetIdentifier() == kSelectedText;
    });
    // Moves the selected text behind the other rows, so that its font is written after the element
    // fonts: Features, Selected Text, Scene Numbers becomes Features, Scene Numbers, Selected
    // Text. This reorders mRows itself, so an index taken before Apply may name another row
    // afterwards.
    if (selection != mRows.end())
        std::rotate(selection, selection + 1, mRows.end());
    QSFontDialogItem* selectionRow =
        selection != mRows.end() && !mRows.empty() ? mRows.back().get() : nullptr;

    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSRozavText* documentText =
        displays != nullptr ? EngineTextOf(displays->GetTextDisplayForDocument(mDocument.get()))
                            : nullptr;
    QSRozavText* focusedText = EngineTextOf(mDisplay);

    const auto record = [this](QSRozavText& text, std::vector<QSFontDialogItem*> rows) {
        auto stack = std::make_shared<std::vector<QSFontDialogItem>>();
        for (QSFontDialogItem* row : rows) {
            // The copy keeps the getter and setter but is a plain QSFontDialogItem, so its GetType
            // no longer answers Editable; the undo handler goes by identifier and setter instead.
            // Its working description becomes the font the target has now, so all copies must be
            // taken before the first setter runs.
            QSFontDialogItem before = *row;
            before.SetFontDesc(row->GetTargetFontDesc());
            stack->push_back(std::move(before));
        }
        // The scope lives to the end of the lambda, so the writes below fall within its step. The
        // handler is given the selection as it was before them.
        const QSUndoRecordingScope step(text, QSRozavCmdHandler::kFontAction);
        text.SetUndoHandler(QSFontDialogUndoHandler(
            {mDocument, text.shared_from_this(), QSGenericRange<int>(text.GetSelection()), stack}));
        for (QSFontDialogItem* row : rows)
            row->ApplyIfModified();
    };

    bool selectionDone = false;
    // The selection may lie in another text than the document's. If it and the scene numbers were
    // both edited, the selection becomes a step on the focused text and the scene numbers a second
    // one on the document text.
    if (focusedText != nullptr && selectionRow != nullptr && focusedText != documentText &&
        selectionRow->IsModified()) {
        record(*focusedText, {selectionRow});
        selectionDone = true;
    }
    if (documentText == nullptr)
        return;
    std::vector<QSFontDialogItem*> changed;
    for (const auto& row : mRows) {
        // A row whose font was merely loaded by GetFontDesc counts as modified too. The selection
        // row is left out when it was already recorded above, or it would be written twice.
        if (row->GetType() == QSFontDialogItemType::Editable && row->IsModified() &&
            !(selectionDone && row.get() == selectionRow))
            changed.push_back(row.get());
    }
    if (!changed.empty())
        record(*documentText, changed);
}
