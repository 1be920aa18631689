#include "script/tags/QSTagManager.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSScript.h"
#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/QSLegacyTagImport.h"
#include "script/text/QSSPText.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

const std::string kNameTrimSet = "\t\r ";

std::string TrimName(const std::string& name) {
    return QSStringUtils::Trim(name, kNameTrimSet);
}

// The lower-case form of an ASCII name; nothing for any other name.
std::optional<std::string> ASCIIKey(const std::string& name) {
    std::string key = name;
    for (char& c : key) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

bool NamesEqual(const std::string& a, const std::string& b, bool ignoreCase) {
    return ignoreCase ? QSStringUtils::CompareNoCase(a, b) == 0 : a == b;
}

} // namespace

QSTagManager::QSTagManager(QSSPText* text) : mText(text) {}

QSTagManager::~QSTagManager() = default;

QSScript* QSTagManager::GetScript() const {
    return mText ? mText->GetScript() : nullptr;
}

QSRozavText* QSTagManager::GetTaggingText() const {
    return mTaggingText ? mTaggingText : mText;
}

void QSTagManager::PostDocModified() const {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 mText ? mText->AsSubject() : nullptr);
}

void QSTagManager::Notify(std::int32_t code, const void* value) const {
    if (QSScript* script = GetScript())
        script->SetUndoValue(code, reinterpret_cast<std::intptr_t>(value));
}

// --- Look-ups.

const QSTagCategory* QSTagManager::FindCategory(const QSUUID& id) const {
    const auto found = mCategories.find(id);
    return found == mCategories.end() ? nullptr : &found->second;
}

const QSTagCategory* QSTagManager::FindCategoryByName(const std::string& name,
                                                      bool ignoreCase) const {
    for (const auto& [id, category] : mCategories)
        if (NamesEqual(category.GetName(), name, ignoreCase))
            return &category;
    return nullptr;
}

bool QSTagManager::IsCategoryInUse(const QSUUID& id) const {
    for (const auto& [definitionID, definition] : mDefinitions)
        if (definition.GetCategoryID() == id)
            return true;
    return false;
}

const QSTagDefinition* QSTagManager::FindDefinition(const QSUUID& id) const {
    const auto found = mDefinitions.find(id);
    return found == mDefinitions.end() ? nullptr : &found->second;
}

const QSTagDefinition* QSTagManager::FindDefinitionByName(const std::string& name,
                                                          const QSUUID& categoryID,
                                                          bool ignoreCase) const {
    const auto category = mDefinitionsByCategory.find(categoryID);
    if (category == mDefinitionsByCategory.end())
        return nullptr;
    for (const QSUUID& id : category->second.mAll) {
        const QSTagDefinition& definition = mDefinitions.at(id);
        if (NamesEqual(definition.GetName(), name, ignoreCase))
            return &definition;
    }
    return nullptr;
}

QSUUID QSTagManager::FindDefinitionIDByName(const std::string& name, const QSUUID& categoryID,
                                            const QSUUID& excludeID) const {
    const auto category = mDefinitionsByCategory.find(categoryID);
    if (category == mDefinitionsByCategory.end())
        return QSUUIDTools::Nil();
    const std::string trimmed = TrimName(name);
    // Ignoring case, an ASCII name equals only names of its own lower-case form, and no name of
    // other characters has its byte length.
    if (const std::optional<std::string> key = ASCIIKey(trimmed)) {
        std::optional<QSUUID> first;
        const auto [from, to] = category->second.mASCIINames.equal_range(*key);
        for (auto at = from; at != to; ++at)
            if (at->second != excludeID && (!first || at->second < *first))
                first = at->second;
        return first ? *first : QSUUIDTools::Nil();
    }
    for (const QSUUID& id : category->second.mAll)
        if (id != excludeID && QSStringUtils::EqualsNoCase(mDefinitions.at(id).GetName(), trimmed))
            return id;
    return QSUUIDTools::Nil();
}

std::list<QSUUID> QSTagManager::GetDefinitionIDsForTagNumber(std::uint16_t number) const {
    const auto found = mTagNumbers.find(number);
    return found == mTagNumbers.end() ? std::list<QSUUID>() : found->second;
}

std::string QSTagManager::GetLinksDescription(const QSTagDefinition& definition) const {
    std::map<QSUUID, std::string> groups;
    for (const QSUUID& link : definition.GetLinks()) {
        const QSTagDefinition* linked = FindDefinition(link);
        if (!linked)
            continue;
        std::string& group = groups[linked->GetCategoryID()];
        if (!group.empty())
            group += " \u2022 ";
        group += linked->GetName();
    }
    std::string description;
    for (const auto& [categoryID, group] : groups) {
        if (!description.empty())
            description += "\n";
        description += group;
    }
    return description;
}

// --- Names.

bool QSTagManager::IsCategoryNameAvailable(const std::string& name, const QSUUID& excludeID) const {
    const std::string trimmed = TrimName(name);
    if (trimmed.empty())
        return false;
    for (const auto& [id, category] : mCategories)
        if (id != excludeID && QSStringUtils::EqualsNoCase(TrimName(category.GetName()), trimmed))
            return false;
    return true;
}

bool QSTagManager::IsDefinitionNameAvailable(const std::string& name, const QSUUID& categoryID,
                                             const QSUUID& excludeID) const {
    if (TrimName(name).empty())
        return false;
    return FindDefinitionIDByName(name, categoryID, excludeID).is_nil();
}

// --- Categories.

std::int32_t QSTagManager::TakeSortOrder(std::int32_t sortOrder) {
    if (sortOrder == 0)
        return ++mHighestCategorySortOrder;
    if (sortOrder > mHighestCategorySortOrder)
        mHighestCategorySortOrder = sortOrder;
    return sortOrder;
}

bool QSTagManager::AddCategory(const std::string& name, const QSUUID& id,
                               const QSFontDesc& fontDesc, std::int32_t sortOrder) {
    if (id.is_nil())
        return false;
    if (FindCategory(id))
        return EditCategory(id, name, fontDesc, -1);
    if (!IsCategoryNameAvailable(name, QSUUIDTools::Nil()))
        return false;
    InsertCategory(QSTagCategory(TrimName(name), id, &fontDesc, TakeSortOrder(sortOrder)));
    return true;
}

QSUUID QSTagManager::CreateCategory(const std::string& name, const QSFontDesc& fontDesc) {
    const QSUUID id = QSUUIDTools::Generate();
    return AddCategory(name, id, fontDesc, 0) ? id : QSUUIDTools::Nil();
}

bool QSTagManager::EditCategory(const QSUUID& id, const std::string& name,
                                const QSFontDesc& fontDesc, std::int32_t sortOrder) {
    const auto found = mCategories.find(id);
    if (found == mCategories.end() || !IsCategoryNameAvailable(name, id))
        return false;
    QSTagCategory& category = found->second;
    Notify(QSTagChangeCodes::kCategoryEdited, &category);
    category.SetName(TrimName(name));
    category.SetFontDesc(&fontDesc);
    if (sortOrder >= 0)
        category.SetSortOrder(sortOrder);
    return true;
}

bool QSTagManager::SwapCategorySortOrder(const QSUUID& a, const QSUUID& b) {
    const QSTagCategory* first = FindCategory(a);
    const QSTagCategory* second = FindCategory(b);
    if (!first || !second)
        return false;
    // Copies: the edits change the categories they were read from.
    const QSTagCategory oldA = *first;
    const QSTagCategory oldB = *second;
    const QSFontDesc none;
    EditCategory(a, oldA.GetName(), oldA.GetFontDesc() ? *oldA.GetFontDesc() : none,
                 oldB.GetSortOrder());
    EditCategory(b, oldB.GetName(), oldB.GetFontDesc() ? *oldB.GetFontDesc() : none,
                 oldA.GetSortOrder());
    return true;
}

bool QSTagManager::AddCategoryCopy(const QSTagCategory& category) {
    std::string name = category.GetName();
    const QSTagCategory* same = FindCategoryByName(name, true);
    if (same && same->GetID() != category.GetID()) {
        for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
            const std::string candidate = category.GetName() + "_" + std::to_string(n);
            const QSTagCategory* taken = FindCategoryByName(candidate, true);
            if (!taken || taken->GetID() == category.GetID()) {
                name = candidate;
                break;
            }
        }
    }
    // A category read without its look still needs one.
    const QSFontDesc none;
    return AddCategory(name, category.GetID(),
                       category.GetFontDesc() ? *category.GetFontDesc() : none,
                       category.GetSortOrder());
}

void QSTagManager::InsertCategory(const QSTagCategory& category) {
    Notify(QSTagChangeCodes::kCategoryInserted, &category);
    mCategories.emplace(category.GetID(), category);
}

void QSTagManager::EraseCategory(Categories::iterator entry) {
    Notify(QSTagChangeCodes::kCategoryErased, &entry->second);
    mCategories.erase(entry);
}

void QSTagManager::RemoveCategory(const QSUUID& id) {
    const auto found = mCategories.find(id);
    if (found != mCategories.end())
        EraseCategory(found);
}

void QSTagManager::DeleteCategory(const QSUUID& id) {
    const auto found = mCategories.find(id);
    if (found == mCategories.end())
        return;
    EraseCategory(found);
    TagNumberSet erased;
    for (auto entry = mDefinitions.begin(); entry != mDefinitions.end();) {
        if (entry->second.GetCategoryID() != id) {
            ++entry;
            continue;
        }
        const QSUUID definitionID = entry->first;
        entry = EraseDefinitionAndLinks(entry);
        const TagNumberSet numbers = RemoveDefinitionFromTagNumbers(definitionID, false);
        erased.insert(numbers.begin(), numbers.end());
    }
    if (!erased.empty())
        ClearTagNumbersInText(erased);
}

// --- Definitions.

std::int32_t QSTagManager::TakeDefinitionNumber(std::int32_t number) {
    if (number == 0)
        return ++mHighestDefinitionNumber;
    if (number > mHighestDefinitionNumber)
        mHighestDefinitionNumber = number;
    return number;
}

bool QSTagManager::AddDefinition(const std::string& name, const QSUUID& id,
                                 const QSUUID& categoryID, std::int32_t number) {
    if (categoryID.is_nil() || id.is_nil() || TrimName(name).empty())
        return false;
    if (const QSTagDefinition* existing = FindDefinition(id))
        return existing->GetName() == TrimName(name) && existing->GetCategoryID() == categoryID &&
               (number == 0 || existing->GetNumber() == number);
    if (!IsDefinitionNameAvailable(name, categoryID, QSUUIDTools::Nil()))
        return false;
    InsertDefinition(QSTagDefinition(TrimName(name), id, categoryID, TakeDefinitionNumber(number)));
    return true;
}

void QSTagManager::InsertDefinition(const QSTagDefinition& definition) {
    Notify(QSTagChangeCodes::kDefinitionInserted, &definition);
    if (mDefinitions.emplace(definition.GetID(), definition).second)
        RememberCategoryOf(definition);
}

QSUUID QSTagManager::CreateDefinition(const std::string& name, const QSUUID& categoryID) {
    const QSUUID id = QSUUIDTools::Generate();
    return AddDefinition(name, id, categoryID, 0) ? id : QSUUIDTools::Nil();
}

bool QSTagManager::AddDefinitionCopy(const QSTagDefinition& definition) {
    bool added =
        AddDefinition(definition.GetName(), definition.GetID(), definition.GetCategoryID(), 0);
    for (auto link = definition.GetLinks().begin(); added && link != definition.GetLinks().end();
         ++link)
        added = AddLink(definition.GetID(), *link);
    return added;
}

bool QSTagManager::EditDefinition(const std::string& name, const QSUUID& id,
                                  const QSUUID& categoryID, const QSTagDefinition::Links& links) {
    const auto found = mDefinitions.find(id);
    if (found == mDefinitions.end() || !IsDefinitionNameAvailable(name, categoryID, id))
        return false;
    QSTagDefinition& definition = found->second;
    Notify(QSTagChangeCodes::kDefinitionEdited, &definition);
    // A copy first: the links may be the definition's own.
    const QSTagDefinition::Links newLinks = links;
    ForgetCategoryOf(definition);
    definition.SetName(TrimName(name));
    definition.SetCategoryID(categoryID);
    RememberCategoryOf(definition);
    definition.SetLinks(newLinks);
    return true;
}

QSTagManager::Definitions::iterator QSTagManager::EraseDefinition(Definitions::iterator entry) {
    Notify(QSTagChangeCodes::kDefinitionErased, &entry->second);
    ForgetCategoryOf(entry->second);
    return mDefinitions.erase(entry);
}

void QSTagManager::RememberCategoryOf(const QSTagDefinition& definition) {
    CategoryIndex& index = mDefinitionsByCategory[definition.GetCategoryID()];
    index.mAll.insert(definition.GetID());
    if (const std::optional<std::string> key = ASCIIKey(definition.GetName()))
        index.mASCIINames.emplace(*key, definition.GetID());
}

void QSTagManager::ForgetCategoryOf(const QSTagDefinition& definition) {
    const auto category = mDefinitionsByCategory.find(definition.GetCategoryID());
    if (category == mDefinitionsByCategory.end())
        return;
    CategoryIndex& index = category->second;
    index.mAll.erase(definition.GetID());
    if (const std::optional<std::string> key = ASCIIKey(definition.GetName())) {
        const auto [from, to] = index.mASCIINames.equal_range(*key);
        for (auto at = from; at != to; ++at)
            if (at->second == definition.GetID()) {
                index.mASCIINames.erase(at);
                break;
            }
    }
    if (index.mAll.empty())
        mDefinitionsByCategory.erase(category);
}

void QSTagManager::RemoveDefinition(const QSTagDefinition& definition) {
    const auto found = mDefinitions.find(definition.GetID());
    if (found != mDefinitions.end())
        EraseDefinition(found);
}

QSTagManager::Definitions::iterator
QSTagManager::EraseDefinitionAndLinks(Definitions::iterator entry) {
    const QSUUID id = entry->first;
    const auto next = EraseDefinition(entry);
    const QSUUID nextID = next == mDefinitions.end() ? QSUUIDTools::Nil() : next->first;
    for (auto& [otherID, other] : mDefinitions)
        RemoveLink(otherID, id);
    // Removing links erases no entry, so the one that followed is still there.
    return nextID.is_nil() ? mDefinitions.end() : mDefinitions.find(nextID);
}

void QSTagManager::DeleteDefinition(const QSUUID& id) {
    const auto found = mDefinitions.find(id);
    if (found != mDefinitions.end())
        EraseDefinitionAndLinks(found);
    RemoveDefinitionFromTagNumbers(id, true);
}

bool QSTagManager::MergeDefinitions(const QSUUID& fromID, const QSUUID& toID) {
    if (fromID == toID)
        return true;
    std::vector<std::uint16_t> numbers;
    for (const auto& [number, ids] : mTagNumbers)
        for (const QSUUID& id : ids)
            if (id == fromID) {
                numbers.push_back(number);
                break;
            }
    for (const std::uint16_t number : numbers) {
        AddTag(number, toID, false);
        const auto entry = mTagNumbers.find(number);
        if (entry != mTagNumbers.end())
            RemoveDefinitionFromEntry(fromID, entry, true);
    }
    std::vector<QSUUID> linking;
    for (const auto& [id, definition] : mDefinitions)
        if (definition.HasLink(fromID))
            linking.push_back(id);
    // No definition comes to link to itself.
    for (const QSUUID& id : linking) {
        RemoveLink(id, fromID);
        if (id != toID)
            AddLink(id, toID);
    }
    if (const QSTagDefinition* from = FindDefinition(fromID)) {
        const QSTagDefinition::Links links = from->GetLinks();
        for (const QSUUID& link : links)
            if (link != toID)
                AddLink(toID, link);
    }
    DeleteDefinition(fromID);
    return true;
}

// --- Links.

bool QSTagManager::AddLink(const QSUUID& id, const QSUUID& otherID) {
    const auto found = mDefinitions.find(id);
    if (found == mDefinitions.end())
        return false;
    const QSTagLink link{id, otherID};
    Notify(QSTagChangeCodes::kLinkAdded, &link);
    found->second.GetLinks().insert(otherID);
    return true;
}

void QSTagManager::RemoveLink(const QSUUID& id, const QSUUID& otherID) {
    const auto found = mDefinitions.find(id);
    if (found == mDefinitions.end() || !found->second.HasLink(otherID))
        return;
    const QSTagLink link{id, otherID};
    Notify(QSTagChangeCodes::kLinkRemoved, &link);
    found->second.GetLinks().erase(otherID);
}

// --- Tag numbers.

void QSTagManager::RaiseHighestTagNumber(std::uint16_t number) {
    if (number > mHighestTagNumber)
        mHighestTagNumber = number;
}

std::uint16_t QSTagManager::TakeNewTagNumber() {
    if (mHighestTagNumber < 65535)
        return ++mHighestTagNumber;
    // The counter is spent: the lowest number that neither the table nor the text uses. Once
    // the counter stands at its end it stays there, so every later request searches.
    TagNumberSet used;
    if (mText)
        used = GetTagNumsInRange(QSGenericRange<int>(0, mText->GetTextLength()));
    for (std::uint32_t n = 1; n <= 65535; ++n) {
        const auto number = static_cast<std::uint16_t>(n);
        if (mTagNumbers.count(number) == 0 && used.count(number) == 0)
            return number;
    }
    return 0;
}

bool QSTagManager::AddTag(std::uint16_t number, const QSUUID& id, bool withLinks) {
    if (withLinks && !FindDefinition(id))
        return false;
    if (number == 0) {
        number = TakeNewTagNumber();
        if (number == 0)
            return false;
    }
    RaiseHighestTagNumber(number);
    std::vector<QSUUID> ids;
    if (withLinks) {
        std::set<QSUUID> visited{id};
        // Depth first, in link order, each definition before those it links to.
        std::vector<std::pair<const QSTagDefinition*, QSTagDefinition::Links::const_iterator>>
            stack;
        const QSTagDefinition* start = FindDefinition(id);
        stack.emplace_back(start, start->GetLinks().begin());
        while (!stack.empty()) {
            auto& [definition, next] = stack.back();
            if (next == definition->GetLinks().end()) {
                stack.pop_back();
                continue;
            }
            const QSUUID link = *next++;
            if (!visited.insert(link).second)
                continue;
            const QSTagDefinition* linked = FindDefinition(link);
            // A link to a definition that is gone is neither followed nor added.
            if (!linked)
                continue;
            ids.push_back(link);
            stack.emplace_back(linked, linked->GetLinks().begin());
        }
    }
    ids.push_back(id);
    auto entry = mTagNumbers.find(number);
    if (entry == mTagNumbers.end()) {
        AddTagNumber(number);
        entry = mTagNumbers.find(number);
    }
    for (const QSUUID& each : ids) {
        bool held = false;
        for (const QSUUID& present : entry->second)
            held = held || present == each;
        if (!held)
            AppendDefinitionToTagNumber(each, entry);
    }
    return true;
}

void QSTagManager::AddTagNumber(std::uint16_t number) {
    Notify(QSTagChangeCodes::kTagNumberInserted, &number);
    mTagNumbers.emplace(number, std::list<QSUUID>());
    RaiseHighestTagNumber(number);
    RunNavigatorHook();
}

void QSTagManager::AppendDefinitionToTagNumber(const QSUUID& id, TagNumberEntry entry) {
    const QSTagNumberDefinition record{entry->first, id, static_cast<int>(entry->second.size())};
    Notify(QSTagChangeCodes::kDefinitionAppended, &record);
    entry->second.push_back(id);
}

void QSTagManager::RestoreDefinitionInTagNumber(const QSTagNumberDefinition& record) {
    auto entry = mTagNumbers.find(record.mTagNumber);
    if (entry == mTagNumbers.end()) {
        AddTagNumber(record.mTagNumber);
        entry = mTagNumbers.find(record.mTagNumber);
    }
    std::list<QSUUID>& ids = entry->second;
    if (std::find(ids.begin(), ids.end(), record.mDefinitionID) != ids.end())
        return;
    const int index = record.mIndex < 0 || record.mIndex > static_cast<int>(ids.size())
                          ? static_cast<int>(ids.size())
                          : record.mIndex;
    const QSTagNumberDefinition placed{record.mTagNumber, record.mDefinitionID, index};
    Notify(QSTagChangeCodes::kDefinitionAppended, &placed);
    ids.insert(std::next(ids.begin(), index), record.mDefinitionID);
}

void QSTagManager::AddDefinitionToTagNumber(const QSUUID& id, std::uint16_t number) {
    const auto entry = mTagNumbers.find(number);
    if (entry != mTagNumbers.end())
        AppendDefinitionToTagNumber(id, entry);
}

void QSTagManager::EraseDefinitionFromEntry(const QSUUID& id, TagNumberEntry entry) {
    int index = 0;
    for (auto at = entry->second.begin(); at != entry->second.end(); ++at, ++index) {
        if (*at != id)
            continue;
        const QSTagNumberDefinition record{entry->first, id, index};
        Notify(QSTagChangeCodes::kDefinitionRemoved, &record);
        entry->second.erase(at);
        return;
    }
}

void QSTagManager::RemoveDefinitionFromTagNumber(const QSUUID& id, std::uint16_t number) {
    const auto entry = mTagNumbers.find(number);
    if (entry != mTagNumbers.end())
        EraseDefinitionFromEntry(id, entry);
}

bool QSTagManager::RemoveDefinitionFromEntry(const QSUUID& id, TagNumberEntry entry,
                                             bool clearText) {
    const std::size_t before = entry->second.size();
    EraseDefinitionFromEntry(id, entry);
    if (entry->second.size() == before || !entry->second.empty())
        return false;
    const std::uint16_t number = entry->first;
    EraseTagNumber(number);
    if (!clearText)
        return true;
    ClearTagNumbersInText({number});
    return false;
}

QSTagManager::TagNumberSet QSTagManager::RemoveDefinitionFromTagNumbers(const QSUUID& id,
                                                                        bool clearText) {
    TagNumberSet erased;
    for (auto entry = mTagNumbers.begin(); entry != mTagNumbers.end();) {
        const std::size_t before = entry->second.size();
        EraseDefinitionFromEntry(id, entry);
        if (entry->second.size() != before && entry->second.empty()) {
            erased.insert(entry->first);
            entry = EraseTagNumber(entry->first);
        } else {
            ++entry;
        }
    }
    if (clearText && !erased.empty()) {
        ClearTagNumbersInText(erased);
        erased.clear();
    }
    return erased;
}

QSTagManager::TagNumberEntry QSTagManager::EraseTagNumber(std::uint16_t number) {
    const auto entry = mTagNumbers.find(number);
    if (entry == mTagNumbers.end())
        return mTagNumbers.upper_bound(number);
    Notify(QSTagChangeCodes::kTagNumberErased, &number);
    return mTagNumbers.erase(entry);
}

void QSTagManager::RemoveUnusedTagNumbers() {
    if (!mText)
        return;
    const TagNumberSet used = GetTagNumsInRange(QSGenericRange<int>(0, mText->GetTextLength()));
    for (auto entry = mTagNumbers.begin(); entry != mTagNumbers.end();)
        entry = used.count(entry->first) ? std::next(entry) : EraseTagNumber(entry->first);
}

// --- The whole manager.

void QSTagManager::RemoveAll() {
    TagNumberSet numbers;
    while (!mTagNumbers.empty()) {
        const auto entry = mTagNumbers.begin();
        numbers.insert(entry->first);
        while (!entry->second.empty())
            RemoveDefinitionFromTagNumber(entry->second.front(), entry->first);
        EraseTagNumber(entry->first);
    }
    ClearTagNumbersInText(numbers);
    while (!mDefinitions.empty())
        RemoveDefinition(mDefinitions.begin()->second);
    while (!mCategories.empty())
        EraseCategory(mCategories.begin());
}

void QSTagManager::AddDefaultCategories() {
    for (const QSTagCategory& row : QSDefaultTagCategories::Get())
        AddCategory(row.GetName(), row.GetID(), *row.GetFontDesc(), 0);
}

const QSTagCategory* QSTagManager::GetCastMembersCategory(bool create) {
    const QSTagCategory* found = FindCategoryByName(QSDefaultTagCategories::kCastMembersName, true);
    if (found || !create)
        return found;
    for (const QSTagCategory& row : QSDefaultTagCategories::Get())
        if (QSStringUtils::CompareNoCase(row.GetName(), QSDefaultTagCategories::kCastMembersName) ==
            0)
            return FindCategory(CreateCategory(row.GetName(), *row.GetFontDesc()));
    return nullptr;
}

void QSTagManager::FinishLoading() {
    // The defaults come first, so that the older form's "Props" finds the default one.
    if (mCategories.empty())
        AddDefaultCategories();
    if (mLegacyImport) {
        mLegacyImport->Apply();
        RemoveUnusedTagNumbers();
    }
    // Text may carry numbers the table has no entry for: new numbers must not land on it.
    if (mText) {
        const TagNumberSet used = GetTagNumsInRange(QSGenericRange<int>(0, mText->GetTextLength()));
        if (!used.empty())
            RaiseHighestTagNumber(*used.rbegin());
    }
}

QSLegacyTagImport& QSTagManager::GetLegacyImport() {
    if (!mLegacyImport)
        mLegacyImport = std::make_unique<QSLegacyTagImport>(*this);
    return *mLegacyImport;
}

void QSTagManager::ReadLegacyDocumentData(QSXMLUserDataCollection& userData) {
    if (userData.IsEmpty())
        return;
    QSXML& item = **userData.Begin();
    if (QSXMLNode* root = item.GetRootElement()) {
        item.SetCurrentNode(root);
        GetLegacyImport().ReadDocumentData(item);
    }
}

void QSTagManager::ReadLegacyParagraphData(QSXMLUserDataCollection& userData,
                                           const QSGenericRange<int>& paragraph) {
    if (userData.IsEmpty())
        return;
    QSXML& item = **userData.Begin();
    if (QSXMLNode* root = item.GetRootElement()) {
        item.SetCurrentNode(root);
        GetLegacyImport().ReadParagraphData(item, paragraph);
    }
}
