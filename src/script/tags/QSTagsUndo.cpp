/*
 * Turns the changes reported during a tag action into atoms and plays them backwards through the
 * script's tag manager. SetValue has MakeAtom choose the atom for a change code, lets it copy the
 * reported value and appends it, so the order of the calls is the order of the changes. Undo
 * empties the list from its back, and each atom answers a successor that does the opposite. The
 * successors form a new step of the same kind, so redo is the same Undo run on that step.
 */
#include "script/tags/QSTagsUndo.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/strings/QSScriptUndoStrings.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagServices.h"
#include "script/text/QSSPText.h"

#include <map>
#include <utility>

namespace {

using namespace QSTagChangeCodes;

void PostTagNotification(const char* name) {
    QSNotificationCenter::The().PostNotification(name, nullptr);
}

QSTagManager& Manager(QSScript* script) {
    return script->GetTagManager();
}

// A category added (undo removes it) or erased (undo adds it back).
class QSTagCategoryUndoAtom : public QSTagUndoAtom {
public:
    QSTagCategoryUndoAtom(QSScript* script, std::int32_t code, bool restore)
        : QSTagUndoAtom(script, code), mRestore(restore) {}
    // The value is the address of a category. It is assigned to the atom's own member here, so the
    // pointer need only be valid during this call; the other atoms treat their values the same
    // way.
    void Record(std::intptr_t value) override {
        mCategory = *reinterpret_cast<const QSTagCategory*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        // The successor keeps the code and flips only the flag, so after an undo the flag, not the
        // code, tells the direction. An atom for kCategoryInserted starts with false: it removes
        // the category and answers an atom with true, whose Undo adds the copy back.
        auto successor = std::make_unique<QSTagCategoryUndoAtom>(mScript, mCode, !mRestore);
        successor->mCategory = mCategory;
        if (mRestore) {
            Manager(mScript).AddCategoryCopy(mCategory);
        } else {
            // The identifier is enough to remove the category, but the whole copy goes on in the
            // successor, because putting it back needs the name, font and sort order too.
            Manager(mScript).RemoveCategory(mCategory.GetID());
            PostTagNotification(QSNotificationNames::kTagItemWasDeleted);
        }
        return successor;
    }

private:
    QSTagCategory mCategory;
    bool mRestore;
};

// A category's changed properties. There is no direction flag: the atom holds the state to go back
// to, and each Undo exchanges it with the state it finds.
class QSTagCategoryEditUndoAtom : public QSTagUndoAtom {
public:
    using QSTagUndoAtom::QSTagUndoAtom;
    void Record(std::intptr_t value) override {
        mCategory = *reinterpret_cast<const QSTagCategory*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagCategoryEditUndoAtom>(mScript, mCode);
        QSTagManager& manager = Manager(mScript);
        // The present state must be taken before EditCategory overwrites it, or the redo would
        // hold the very values just put back. If the category is gone, the recorded state stands
        // in, so the successor still names the right identifier.
        if (const QSTagCategory* present = manager.FindCategory(mCategory.GetID()))
            successor->mCategory = *present;
        else
            successor->mCategory = mCategory;
        // A category recorded without a font is passed on with a default font description, since
        // EditCategory is handed a description in either case.
        const QSFontDesc none;
        if (manager.EditCategory(mCategory.GetID(), mCategory.GetName(),
                                 mCategory.GetFontDesc() ? *mCategory.GetFontDesc() : none,
                                 mCategory.GetSortOrder()))
            PostTagNotification(QSNotificationNames::kTagItemWasEdited);
        return successor;
    }

private:
    QSTagCategory mCategory;
};

// A definition added (undo removes it) or erased (undo inserts it again), working as the category
// atom does.
class QSTagDefinitionUndoAtom : public QSTagUndoAtom {
public:
    QSTagDefinitionUndoAtom(QSScript* script, std::int32_t code, bool restore)
        : QSTagUndoAtom(script, code), mRestore(restore) {}
    void Record(std::intptr_t value) override {
        mDefinition = *reinterpret_cast<const QSTagDefinition*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagDefinitionUndoAtom>(mScript, mCode, !mRestore);
        successor->mDefinition = mDefinition;
        if (mRestore) {
            // The whole recorded definition goes back in, so its category and links return with
            // its name.
            Manager(mScript).InsertDefinition(mDefinition);
        } else {
            Manager(mScript).RemoveDefinition(mDefinition);
            PostTagNotification(QSNotificationNames::kTagItemWasDeleted);
        }
        return successor;
    }

private:
    QSTagDefinition mDefinition;
    bool mRestore;
};

// A definition's changed name, category or links, exchanged with the present ones as in the
// category edit atom.
class QSTagDefEditUndoAtom : public QSTagUndoAtom {
public:
    using QSTagUndoAtom::QSTagUndoAtom;
    void Record(std::intptr_t value) override {
        mDefinition = *reinterpret_cast<const QSTagDefinition*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagDefEditUndoAtom>(mScript, mCode);
        QSTagManager& manager = Manager(mScript);
        // Copied before the edit below, for the same reason as with categories: afterwards the
        // state that redo needs is no longer there.
        if (const QSTagDefinition* present = manager.FindDefinition(mDefinition.GetID()))
            successor->mDefinition = *present;
        else
            successor->mDefinition = mDefinition;
        if (manager.EditDefinition(mDefinition.GetName(), mDefinition.GetID(),
                                   mDefinition.GetCategoryID(), mDefinition.GetLinks()))
            PostTagNotification(QSNotificationNames::kTagItemWasEdited);
        return successor;
    }

private:
    QSTagDefinition mDefinition;
};

// A definition appended to a tag number (undo takes it off) or removed from it (undo restores it).
class QSDefInTagUndoAtom : public QSTagUndoAtom {
public:
    QSDefInTagUndoAtom(QSScript* script, std::int32_t code, bool restore)
        : QSTagUndoAtom(script, code), mRestore(restore) {}
    void Record(std::intptr_t value) override {
        mRecord = *reinterpret_cast<const QSTagNumberDefinition*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSDefInTagUndoAtom>(mScript, mCode, !mRestore);
        successor->mRecord = mRecord;
        // Restoring gets the whole record, while removal needs only the pair of definition and
        // number. The record is passed on unchanged, so either direction can follow.
        if (mRestore)
            Manager(mScript).RestoreDefinitionInTagNumber(mRecord);
        else
            Manager(mScript).RemoveDefinitionFromTagNumber(mRecord.mDefinitionID,
                                                           mRecord.mTagNumber);
        return successor;
    }

private:
    QSTagNumberDefinition mRecord;
    bool mRestore;
};

// An entry of the manager's list of tag numbers, inserted (undo erases it) or erased (undo adds it
// again).
class QSTagListEntryUndoAtom : public QSTagUndoAtom {
public:
    QSTagListEntryUndoAtom(QSScript* script, std::int32_t code, bool restore)
        : QSTagUndoAtom(script, code), mRestore(restore) {}
    // The value is the address of the number here too, not the number itself; a bare number would
    // be read as a pointer.
    void Record(std::intptr_t value) override {
        mNumber = *reinterpret_cast<const std::uint16_t*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagListEntryUndoAtom>(mScript, mCode, !mRestore);
        successor->mNumber = mNumber;
        if (mRestore)
            Manager(mScript).AddTagNumber(mNumber);
        else
            Manager(mScript).EraseTagNumber(mNumber);
        return successor;
    }

private:
    std::uint16_t mNumber = 0;
    bool mRestore;
};

// A link between two definitions, removed (undo links them again) or added (undo unlinks them).
class QSTagDefLinkUndoAtom : public QSTagUndoAtom {
public:
    QSTagDefLinkUndoAtom(QSScript* script, std::int32_t code, bool relink)
        : QSTagUndoAtom(script, code), mRelink(relink) {}
    void Record(std::intptr_t value) override {
        mLink = *reinterpret_cast<const QSTagLink*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagDefLinkUndoAtom>(mScript, mCode, !mRelink);
        successor->mLink = mLink;
        // The order of the two identifiers matters: the definition that holds the link comes
        // first, the linked one second, the same in both calls.
        if (mRelink)
            Manager(mScript).AddLink(mLink.mDefinitionID, mLink.mLinkedID);
        else
            Manager(mScript).RemoveLink(mLink.mDefinitionID, mLink.mLinkedID);
        return successor;
    }

private:
    QSTagLink mLink;
    bool mRelink;
};

// Tag numbers changed in the text. One operation serves both directions, so no flag is needed.
class QSTagnumUndoAtom : public QSTagUndoAtom {
public:
    using QSTagUndoAtom::QSTagUndoAtom;
    void Record(std::intptr_t value) override {
        mApplication = *reinterpret_cast<const QSTagApplication*>(value);
    }
    std::unique_ptr<QSTagUndoAtom> Undo() override {
        auto successor = std::make_unique<QSTagnumUndoAtom>(mScript, mCode);
        // The answer of ApplyTagNumber becomes the successor's record, so redo works only as long
        // as that answer describes the numbers the call replaced.
        successor->mApplication = Manager(mScript).ApplyTagNumber(mApplication);
        return successor;
    }

private:
    QSTagApplication mApplication;
};

} // namespace

QSTagsUndo::QSTagsUndo(std::int32_t actionCode, QSScript* script)
    : QSScriptUndo(actionCode, script) {}

QSTagsUndo::~QSTagsUndo() = default;

// For the paired codes the last argument is true when undoing has to put something back:
// kCategoryErased gives a restoring atom, kCategoryInserted a removing one. A new change code
// needs a case here, or SetValue drops it.
std::unique_ptr<QSTagUndoAtom> QSTagsUndo::MakeAtom(QSScript* script, std::int32_t code) {
    switch (code) {
    case kCategoryInserted:
    case kCategoryErased:
        return std::make_unique<QSTagCategoryUndoAtom>(script, code, code == kCategoryErased);
    case kCategoryEdited:
    // This code serves twice: here as a change code, and in GetName as the code of an action. A
    // reorder is undone as an edit, because the sort order is among the values EditCategory sets.
    case kReorderTagCategory:
        return std::make_unique<QSTagCategoryEditUndoAtom>(script, code);
    case kDefinitionInserted:
    case kDefinitionErased:
        return std::make_unique<QSTagDefinitionUndoAtom>(script, code, code == kDefinitionErased);
    case kDefinitionEdited:
        return std::make_unique<QSTagDefEditUndoAtom>(script, code);
    case kDefinitionAppended:
    case kDefinitionRemoved:
        return std::make_unique<QSDefInTagUndoAtom>(script, code, code == kDefinitionRemoved);
    case kTagNumberInserted:
    case kTagNumberErased:
        return std::make_unique<QSTagListEntryUndoAtom>(script, code, code == kTagNumberErased);
    case kLinkRemoved:
    case kLinkAdded:
        // Unlike the other pairs, the first code of this one stands for the restoring atom.
        return std::make_unique<QSTagDefLinkUndoAtom>(script, code, code == kLinkRemoved);
    case kTextTagNumberChanged:
        return std::make_unique<QSTagnumUndoAtom>(script, code);
    default:
        return nullptr;
    }
}

// For a code without an atom the value is not looked at, so it may be anything. Otherwise the atom
// is filled before it joins the list, so the list holds recorded atoms only.
void QSTagsUndo::SetValue(std::int32_t code, std::intptr_t value) {
    std::unique_ptr<QSTagUndoAtom> atom = MakeAtom(GetScript(), code);
    if (!atom)
        return;
    atom->Record(value);
    mAtoms.push_back(std::move(atom));
}

std::string QSTagsUndo::GetName() const {
    // The table is built once and holds only pointers to the resource identifiers; the string
    // itself is fetched at each call.
    static const std::map<std::int32_t, const QSStringResourceID*> kNames = {
        {kAddTagCategory, &QSScriptUndoStrings::kAddTagCategory},
        {kEditTagCategory, &QSScriptUndoStrings::kEditTagCategory},
        {kReorderTagCategory, &QSScriptUndoStrings::kReorderTagCategory},
        {kDeleteTagCategory, &QSScriptUndoStrings::kDeleteTagCategory},
        {kImportCategories, &QSScriptUndoStrings::kImportTagCategories},
        {kEditTag, &QSScriptUndoStrings::kEditTag},
        {kDeleteTag, &QSScriptUndoStrings::kDeleteTag},
        {kMergeTags, &QSScriptUndoStrings::kMergeTags},
        {kAddTag, &QSScriptUndoStrings::kAddTag},
        {kTagAll, &QSScriptUndoStrings::kTagAll},
        {kTagCharacters, &QSScriptUndoStrings::kTagCharacters},
    };
    // The nested steps of a paste or a drop have no name of their own.
    const auto found = kNames.find(GetActionCode());
    return found != kNames.end() ? QSStringResourceMgr::GetString(*found->second) : std::string();
}

// Uses this step up: its atoms are gone afterwards, and only the returned step can reverse what
// was done. That step has the same action code and so the same name.
std::unique_ptr<QSUndoObject> QSTagsUndo::Undo() {
    auto redo = std::make_unique<QSTagsUndo>(GetActionCode(), GetScript());
    QSScript* script = GetScript();
    QSSPText* drawn = script != nullptr ? script->GetSPText().get() : nullptr;
    // The text is drawn once, after every atom, not after each number given back.
    if (drawn != nullptr)
        drawn->SuspendDrawing();
    // With atoms A, B, C, the changes are reversed as C, B, A and the redo list becomes C', B',
    // A'. Its own Undo also starts at the back, so A' runs first and the original order returns.
    // Appending at the front instead would replay them reversed.
    while (!mAtoms.empty()) {
        std::unique_ptr<QSTagUndoAtom> successor = mAtoms.back()->Undo();
        mAtoms.pop_back();
        redo->mAtoms.push_back(std::move(successor));
    }
    if (drawn != nullptr)
        drawn->ResumeDrawing(true);
    if (!script)
        return redo;
    // The hook may be unset. It runs after the last atom, so the display is refreshed from the
    // final tags.
    if (const auto& refresh = QSTagServices::The().mRefreshTagDisplay)
        refresh(*script);
    // The whole page area is invalidated because the atoms do not report which parts of the text
    // they touched.
    if (QSSPText* text = script->GetSPText().get())
        text->InvalidateRect(text->Pages().GetPageAreaBounds());
    return redo;
}
