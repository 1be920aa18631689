/*
 * Holds an element's font and paragraph specs, its keys and the names that tie it to its types,
 * and streams them. The type behind the name and the one behind the paginate-as name are looked up
 * on first request and kept as pointers; until then both point at a shared marker. Copies, moves
 * and assignments go back to that marker, so the types are found afresh from the names then held.
 */
#include "script/elements/QSElement.h"

#include "core/streams/QSStreamFields.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/elements/QSElementType.h"
#include "script/strings/QSAdditionalStrings.h"

#include <utility>

namespace {

// Marks a type as not looked up yet. The tests against it compare addresses, so they depend on
// getting the same object from each call.
const QSElement::QSElementType& Unresolved() {
    return QSElement::QSElementType::FromID(QSElement::kInvalid);
}

} // namespace

QSElement::QSElement() : mType(&Unresolved()), mPaginateAsType(&Unresolved()) {}

QSElement::QSElement(const QSElement& other)
    : QSNameObject(other), mFontSpec(other.mFontSpec), mParagraphSpec(other.mParagraphSpec),
      mShortcut(other.mShortcut), mWinShortcut(other.mWinShortcut), mReturnKey(other.mReturnKey),
      mPaginateAs(other.mPaginateAs), mType(&Unresolved()), mPaginateAsType(&Unresolved()) {}

QSElement& QSElement::operator=(const QSElement& other) {
    if (this == &other)
        return *this;
    QSNameObject::operator=(other);
    mFontSpec = other.mFontSpec;
    mParagraphSpec = other.mParagraphSpec;
    mShortcut = other.mShortcut;
    mWinShortcut = other.mWinShortcut;
    mReturnKey = other.mReturnKey;
    mPaginateAs = other.mPaginateAs;
    ForgetTypes();
    return *this;
}

QSElement::QSElement(QSElement&& other)
    : QSNameObject(std::move(other)), mFontSpec(std::move(other.mFontSpec)),
      mParagraphSpec(std::move(other.mParagraphSpec)), mShortcut(std::move(other.mShortcut)),
      mWinShortcut(std::move(other.mWinShortcut)), mReturnKey(std::move(other.mReturnKey)),
      mTabElementName(std::move(other.mTabElementName)), mPaginateAs(std::move(other.mPaginateAs)),
      mType(&Unresolved()), mPaginateAsType(&Unresolved()) {}

QSElement& QSElement::operator=(QSElement&& other) {
    if (this == &other)
        return *this;
    QSNameObject::operator=(std::move(other));
    mFontSpec = std::move(other.mFontSpec);
    mParagraphSpec = std::move(other.mParagraphSpec);
    mShortcut = std::move(other.mShortcut);
    mWinShortcut = std::move(other.mWinShortcut);
    mReturnKey = std::move(other.mReturnKey);
    mTabElementName = std::move(other.mTabElementName);
    mPaginateAs = std::move(other.mPaginateAs);
    ForgetTypes();
    return *this;
}

QSElement::~QSElement() = default;

// The stored fields between the name and the tab element's name. That last name stays out of the
// list: an element without one of its own writes its type's default in its place.
template <typename Coder, typename Self>
void QSElement::CodeFields(const Coder& coder, Self& self) {
    // Reader and writer both run through this list, Self being const when writing. The order is
    // the stored layout: moving a line would make streams already written read back into the wrong
    // fields.
    coder.Object(self.mFontSpec);
    coder.Object(self.mParagraphSpec);
    coder.String(self.mReturnKey);
    coder.String(self.mPaginateAs);
    coder.String(self.mShortcut);
    coder.String(self.mWinShortcut);
}

void QSElement::Read(QSIStream& stream) {
    // Read into a copy, so that a damaged stream leaves the element as it was.
    QSElement read(*this);
    // The base is named because a plain Read would find this method again and recurse without end.
    read.QSNameObject::Read(stream);
    CodeFields(QSStreamFieldReader(stream), read);
    // Copying leaves the tab element's name out, so it is carried over by hand; the closing move
    // assignment does take it along.
    read.mTabElementName = mTabElementName;
    stream.ReadString(read.mTabElementName);
    *this = std::move(read);
}

void QSElement::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    CodeFields(QSStreamFieldWriter(stream), *this);
    // "dummy" counts as no name: the type's default is written instead, and reading that stream
    // back yields the default as the element's own name.
    const bool named = !mTabElementName.empty() && mTabElementName != "dummy";
    stream.WriteString(named ? mTabElementName : GetTypeObject().GetDefaultNextName());
}

void QSElement::SetName(const std::string& name) {
    QSNameObject::SetName(name);
    mType = &Unresolved();
}

int32_t QSElement::GetType() const {
    return GetTypeObject().GetID();
}

// The look-up waits for the first call because the name can still change through SetName, a read
// or an assignment, each of which puts the marker back.
const QSElement::QSElementType& QSElement::GetTypeObject() const {
    if (mType == &Unresolved())
        mType = &QSElementType::FromName(GetName());
    return *mType;
}

std::string QSElement::GetLocalizedName() const {
    return GetDisplayName(GetName());
}

int32_t QSElement::GetNextElementType(bool shiftDown, bool paragraphEmpty) const {
    return GetTypeObject().GetNextType(shiftDown, paragraphEmpty);
}

void QSElement::SetPaginateAs(const std::string& name) {
    mPaginateAs = name;
    mPaginateAsType = &Unresolved();
}

// An empty or unknown paginate-as name falls back to the element's own type, so without one this
// gives the same ID as GetType.
int32_t QSElement::GetPaginateAsType() const {
    if (mPaginateAsType == &Unresolved()) {
        const QSElementType* named =
            mPaginateAs.empty() ? nullptr : QSElementType::FromPaginateAsName(mPaginateAs);
        mPaginateAsType = named != nullptr ? named : &GetTypeObject();
    }
    return mPaginateAsType->GetID();
}

// Only the name is compared without regard to case. The tab element's name takes no part, so two
// elements differing in that alone are equal.
bool QSElement::operator==(const QSElement& other) const {
    return QSNameObject::EqualsNoCase(*this, other) && mFontSpec == other.mFontSpec &&
           mParagraphSpec == other.mParagraphSpec && mShortcut == other.mShortcut &&
           mWinShortcut == other.mWinShortcut && mReturnKey == other.mReturnKey &&
           mPaginateAs == other.mPaginateAs;
}

std::string QSElement::GetDisplayName(const std::string& name) {
    // The table keeps the resource IDs, not the texts, so each call fetches the string anew. Names
    // match by exact case: "Action" is looked up, while "action" comes back unchanged.
    static const std::pair<const char*, const QSStringResourceID*> sShown[] = {
        {"General", &QSAdditionalStrings::kGeneral},
        {"Scene Heading", &QSAdditionalStrings::kSceneHeading},
        {"Action", &QSAdditionalStrings::kAction},
        {"Character", &QSAdditionalStrings::kCharacter},
        {"Parenthetical", &QSAdditionalStrings::kParenthetical},
        {"Dialogue", &QSAdditionalStrings::kDialogue},
        {"Transition", &QSAdditionalStrings::kTransition},
    };
    for (const auto& [builtIn, id] : sShown) {
        if (name != builtIn)
            continue;
        // Documents store this text as the element's type: a missing table must not turn it
        // into nothing.
        std::string shown = QSStringResourceMgr::GetString(*id);
        return shown.empty() ? name : shown;
    }
    return name;
}

const QSElement& QSElement::GetNoElement() {
    // A constant.
    static const QSElement sNoElement;
    return sNoElement;
}

// For assignments, which replace the name and the paginate-as name together without passing
// through the setters.
void QSElement::ForgetTypes() {
    mType = &Unresolved();
    mPaginateAsType = &Unresolved();
}
