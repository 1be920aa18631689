// The tags of one script: its categories and definitions, and the table that gives meaning to
// the 16-bit tag numbers its text carries in its character styles (each number stands for an
// ordered list of definition IDs). Every change goes through here and is reported to the
// script's undo recording with its change code, just before it is made.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagDefinition.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QSFontDesc;
class QSLegacyTagImport;
class QSRozavText;
class QSSPText;
class QSScript;
class QSXML;
class QSXMLUserDataCollection;

class QSTagManager {
public:
    using Categories = std::map<QSUUID, QSTagCategory>;
    using Definitions = std::map<QSUUID, QSTagDefinition>;
    using TagNumbers = std::map<std::uint16_t, std::list<QSUUID>>;
    using TagNumberEntry = TagNumbers::iterator;
    using TagNumberSet = std::set<std::uint16_t>;

    // The text is not owned; null leaves the manager without text (nothing in a text changes).
    explicit QSTagManager(QSSPText* text);
    ~QSTagManager();
    QSTagManager(const QSTagManager&) = delete;
    QSTagManager& operator=(const QSTagManager&) = delete;

    // --- Access.
    QSSPText* GetScriptText() const { return mText; }
    // Null without a script text.
    QSScript* GetScript() const;
    // The text the range operations work on: a dual-dialogue column while one is tagged.
    QSRozavText* GetTaggingText() const;
    void SetTaggingText(QSRozavText* text) { mTaggingText = text; }
    int GetCategoryCount() const { return static_cast<int>(mCategories.size()); }
    int GetDefinitionCount() const { return static_cast<int>(mDefinitions.size()); }
    int GetTagNumberCount() const { return static_cast<int>(mTagNumbers.size()); }
    const Categories& GetCategories() const { return mCategories; }
    const Definitions& GetDefinitions() const { return mDefinitions; }
    const TagNumbers& GetTagNumbers() const { return mTagNumbers; }
    // "Doc Modified" about the script text.
    void PostDocModified() const;

    // --- Look-ups; none changes anything.
    const QSTagCategory* FindCategory(const QSUUID& id) const;
    // The first in ID order with the name, byte for byte or ignoring case; the name untrimmed.
    const QSTagCategory* FindCategoryByName(const std::string& name, bool ignoreCase) const;
    bool IsCategoryInUse(const QSUUID& id) const;
    const QSTagDefinition* FindDefinition(const QSUUID& id) const;
    const QSTagDefinition* FindDefinitionByName(const std::string& name, const QSUUID& categoryID,
                                                bool ignoreCase) const;
    // The first definition of the category other than excludeID whose name equals the trimmed
    // name ignoring case; nil for none.
    QSUUID FindDefinitionIDByName(const std::string& name, const QSUUID& categoryID,
                                  const QSUUID& excludeID) const;
    // Empty for a number without entry.
    std::list<QSUUID> GetDefinitionIDsForTagNumber(std::uint16_t number) const;
    // The linked definitions' names by category (categories in ID order), joined by " • ",
    // categories by "\n"; links to missing definitions are left out.
    std::string GetLinksDescription(const QSTagDefinition& definition) const;

    // --- Names are trimmed of tab, return and space and unique ignoring case (definitions
    // within their category).
    bool IsCategoryNameAvailable(const std::string& name, const QSUUID& excludeID) const;
    bool IsDefinitionNameAvailable(const std::string& name, const QSUUID& categoryID,
                                   const QSUUID& excludeID) const;

    // --- Categories.
    // An existing ID edits that category, keeping its sort order; sort order 0 takes the next.
    bool AddCategory(const std::string& name, const QSUUID& id, const QSFontDesc& fontDesc,
                     std::int32_t sortOrder);
    // Under a new random ID; the ID, or nil when refused.
    QSUUID CreateCategory(const std::string& name, const QSFontDesc& fontDesc);
    // A negative sort order keeps the category's.
    bool EditCategory(const QSUUID& id, const std::string& name, const QSFontDesc& fontDesc,
                      std::int32_t sortOrder);
    bool SwapCategorySortOrder(const QSUUID& a, const QSUUID& b);
    // A category from elsewhere (pasted text, undo): a name taken by another category gets
    // "_1", "_2", ...; a known ID updates that category.
    bool AddCategoryCopy(const QSTagCategory& category);
    // No checks; an existing entry stays.
    void InsertCategory(const QSTagCategory& category);
    // The category alone.
    void RemoveCategory(const QSUUID& id);
    // The category with its definitions and their tags, cleared from the text.
    void DeleteCategory(const QSUUID& id);

    // --- Definitions.
    // An existing ID changes nothing and answers whether it already is this definition.
    bool AddDefinition(const std::string& name, const QSUUID& id, const QSUUID& categoryID,
                       std::int32_t number);
    // No checks; an existing entry stays.
    void InsertDefinition(const QSTagDefinition& definition);
    QSUUID CreateDefinition(const std::string& name, const QSUUID& categoryID);
    // With its links.
    bool AddDefinitionCopy(const QSTagDefinition& definition);
    bool EditDefinition(const std::string& name, const QSUUID& id, const QSUUID& categoryID,
                        const QSTagDefinition::Links& links);
    // Answers the entry after the erased one.
    Definitions::iterator EraseDefinition(Definitions::iterator entry);
    void RemoveDefinition(const QSTagDefinition& definition);
    // With every link to it.
    Definitions::iterator EraseDefinitionAndLinks(Definitions::iterator entry);
    // With its links and its tags, cleared from the text.
    void DeleteDefinition(const QSUUID& id);
    // Everything fromID carries or links goes to toID, then fromID goes. A definition merged
    // into itself stays as it is.
    bool MergeDefinitions(const QSUUID& fromID, const QSUUID& toID);

    // --- Links.
    bool AddLink(const QSUUID& id, const QSUUID& otherID);
    void RemoveLink(const QSUUID& id, const QSUUID& otherID);

    // --- Tag numbers.
    // Adds the definition, and with withLinks every definition reached through its links, to
    // the number; 0 takes a new number. False when no number is left, or with withLinks for a
    // definition that does not exist.
    bool AddTag(std::uint16_t number, const QSUUID& id, bool withLinks);
    // A number unused by the table and, past the counter's end, by the text; 0 when none is
    // left. Taken numbers are never handed out again in this run.
    std::uint16_t TakeNewTagNumber();
    // Text carries the number without an entry: no new number is to land on it.
    void RaiseHighestTagNumber(std::uint16_t number);
    void AddTagNumber(std::uint16_t number);
    void AppendDefinitionToTagNumber(const QSUUID& id, TagNumberEntry entry);
    void AddDefinitionToTagNumber(const QSUUID& id, std::uint16_t number);
    // Undo's way back: the definition at the index it stood at in the number's list (made
    // when missing); nothing when the list holds it.
    void RestoreDefinitionInTagNumber(const QSTagNumberDefinition& record);
    void EraseDefinitionFromEntry(const QSUUID& id, TagNumberEntry entry);
    void RemoveDefinitionFromTagNumber(const QSUUID& id, std::uint16_t number);
    // True only when the entry was erased and the text was not cleared: the caller clears it.
    bool RemoveDefinitionFromEntry(const QSUUID& id, TagNumberEntry entry, bool clearText);
    // The numbers left empty and erased; with clearText they are cleared from the text and the
    // answer is empty.
    TagNumberSet RemoveDefinitionFromTagNumbers(const QSUUID& id, bool clearText);
    TagNumberEntry EraseTagNumber(std::uint16_t number);
    // The text's runs of these numbers become untagged.
    void ClearTagNumbersInText(const TagNumberSet& numbers);
    void RemoveUnusedTagNumbers();

    // --- The whole manager.
    void RemoveAll();
    void AddDefaultCategories();
    // Found by name ignoring case; with create, made from the default row under a new ID.
    const QSTagCategory* GetCastMembersCategory(bool create);
    // After the document's tag data was read: a pending import is applied, the counter is
    // raised above every number in the text, and a manager without categories gets the
    // default ones.
    void FinishLoading();

    // --- Tagging text ranges.
    // Every run of the range gets a fresh number: its old list (if any) plus the definition
    // (with its links). Answers the last run's number; 0 when nothing was tagged. Over the
    // script text, the dual dialogues of the range are tagged whole, column by column.
    std::uint16_t AddTag(const QSUUID& id, const QSGenericRange<int>& range, bool withLinks);
    // The same in a column (0 left, 1 right) of the dual dialogue at the offset of the script
    // text; 0 when none stands there.
    std::uint16_t AddTagInColumn(int dualDialogue, int column, const QSUUID& id,
                                 const QSGenericRange<int>& range, bool withLinks);
    // A new number with t's list; 0 for a number without entry or when none is left.
    std::uint16_t CloneTagNumber(std::uint16_t number);
    // Stamps the number on the range; answers what was there, which undoes it.
    QSTagApplication ApplyTagNumber(const QSTagApplication& application);
    void RemoveTagFromRange(const QSGenericRange<int>& range, const QSUUID& id);
    void RemoveTagFromScene(int sceneIndex, const QSUUID& id);
    // The category of the number's definitions with the lowest sort order (unsigned); null
    // for none.
    const QSTagCategory* GetDisplayCategory(std::uint16_t number) const;
    const QSFontDesc* GetTagFontDesc(std::uint16_t number) const;
    std::set<QSTagDefinitionRange> GetDefinitionRangesInRange(const QSGenericRange<int>& range);
    // The tag numbers the range of the script text carries, dual-dialogue columns included.
    TagNumberSet GetTagNumsInRange(const QSGenericRange<int>& range) const;

    // --- Tag mode: one switch for the whole program.
    static bool IsTagModeOn() { return sTagMode; }
    static bool IsTaggingAvailable() { return sTaggingAvailable; }
    static void SetTagMode(bool on);
    static void ToggleTagMode();
    friend void QSSetTagModeAllowed(bool allowed);

    // --- Tags of the older form, kept in the user data of documents and paragraphs.
    void ReadLegacyDocumentData(QSXMLUserDataCollection& userData);
    void ReadLegacyParagraphData(QSXMLUserDataCollection& userData,
                                 const QSGenericRange<int>& paragraph);
    bool HasLegacyImport() const { return mLegacyImport != nullptr; }

    static bool IsValidTagNumber(std::uint32_t number) { return number - 1u < 65535u; }

private:
    // Reports the change to the script's open undo recording.
    void Notify(std::int32_t code, const void* value) const;
    void EraseCategory(Categories::iterator entry);
    // Puts the definition into its category's index, or takes it out.
    void RememberCategoryOf(const QSTagDefinition& definition);
    void ForgetCategoryOf(const QSTagDefinition& definition);
    std::int32_t TakeSortOrder(std::int32_t sortOrder);
    std::int32_t TakeDefinitionNumber(std::int32_t number);
    QSLegacyTagImport& GetLegacyImport();
    static void PostTagModeChanged();
    // Runs the body with the column of the dual dialogue at the offset as the tagging text,
    // and writes the object back when the body answers that it changed it. False when no dual
    // dialogue stands there.
    bool InColumn(int dualDialogue, int column, const std::function<bool()>& body);
    // Each column of each dual dialogue of the script text's range, with its offset.
    void ForEachColumn(const QSGenericRange<int>& range,
                       const std::function<void(int dualDialogue, int column)>& visit);
    // Brings the navigator's Tags tab forward once after tag mode went on.
    static void RunNavigatorHook();

    Categories mCategories;
    Definitions mDefinitions;
    // The definitions of each category, for the name look-ups; an ASCII name is also found by
    // its lower-case form, which is all that ignoring its case can match.
    struct CategoryIndex {
        std::set<QSUUID> mAll;
        std::multimap<std::string, QSUUID> mASCIINames;
    };
    std::map<QSUUID, CategoryIndex> mDefinitionsByCategory;
    TagNumbers mTagNumbers;
    QSSPText* mText;
    QSRozavText* mTaggingText = nullptr;
    // While a column is the tagging text: the offset of its dual dialogue and its index.
    int mTaggingDualDialogue = -1;
    int mTaggingColumn = -1;
    std::uint16_t mHighestTagNumber = 0;
    std::int32_t mHighestCategorySortOrder = 0;
    std::int32_t mHighestDefinitionNumber = 0;
    std::unique_ptr<QSLegacyTagImport> mLegacyImport;

    static bool sTagMode;
    static bool sNavigatorPending;
    static bool sTaggingAvailable;
};

// Whether tag mode may be switched on (a shared script forbids it); forbidding also switches it
// off. Either way "Tag Mode Changed" is posted and the active document draws again.
void QSSetTagModeAllowed(bool allowed);

// Turns tag mode off for its life and puts it back as it was.
class QSTagModeStackToggle {
public:
    QSTagModeStackToggle();
    virtual ~QSTagModeStackToggle();
    QSTagModeStackToggle(const QSTagModeStackToggle&) = delete;
    QSTagModeStackToggle& operator=(const QSTagModeStackToggle&) = delete;

private:
    bool mSaved;
};
