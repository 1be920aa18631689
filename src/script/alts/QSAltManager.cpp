/*
 * Keeps alternate texts in a map under identifiers from 0 to kMaxId, and reads and writes them as
 * a counted list. AddAlt takes its identifier from GetNextFreeId, which walks on from mLastId
 * instead of looking for the lowest free one. SetAlt and Read store under given identifiers and
 * leave mLastId alone; NoteUsedId moves it forward.
 */
#include "script/text/QSAltManager.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"

#include <string>
#include <utility>

namespace {

bool IsValidId(int id) {
    return id >= 0 && id <= QSAltManager::kMaxId;
}

[[noreturn]] void RaiseCorrupted() {
    throw QSException("Corrupted file", 0);
}

} // namespace

int QSAltManager::AddAlt(std::shared_ptr<QSRozavText> text) {
    const int id = GetNextFreeId();
    if (id == kNoId)
        return kNoId;
    mAlts[id] = std::move(text);
    return id;
}

// With mLastId at 7 and 8 in use this gives 9; after kMaxId it goes on at 0. mLastId moves even if
// the caller then stores nothing.
int QSAltManager::GetNextFreeId() {
    if (GetAltCount() >= kMaxCount)
        return kNoId;
    // Fewer than kMaxCount of the kMaxId + 1 identifiers are in use, so the walk ends.
    do
        mLastId = mLastId >= kMaxId ? 0 : mLastId + 1;
    while (mAlts.count(mLastId) != 0);
    return mLastId;
}

int QSAltManager::SetAlt(int id, std::shared_ptr<QSRozavText> text) {
    if (!IsValidId(id))
        throw QSException("No alternate can be kept under the identifier " + std::to_string(id),
                          0);
    mAlts[id] = std::move(text);
    return id;
}

void QSAltManager::NoteUsedId(int id) {
    if (IsValidId(id) && id > mLastId)
        mLastId = id;
}

void QSAltManager::RemoveAlt(int id) {
    mAlts.erase(id);
}

// Null means either an unknown identifier or an entry kept without a text.
QSRozavText* QSAltManager::FindAlt(int id) const {
    const auto found = mAlts.find(id);
    return found == mAlts.end() ? nullptr : found->second.get();
}

std::shared_ptr<QSRozavText> QSAltManager::GetAlt(int id) const {
    const auto found = mAlts.find(id);
    return found == mAlts.end() ? nullptr : found->second;
}

std::vector<int> QSAltManager::GetAltIds() const {
    std::vector<int> ids;
    ids.reserve(mAlts.size());
    for (const auto& entry : mAlts)
        ids.push_back(entry.first);
    return ids;
}

void QSAltManager::Read(QSIStream& stream) {
    if (!stream.CanRead())
        return;
    int32_t count = 0;
    stream.ReadInt32(count);
    // Each entry takes at least its identifier; no list holds more entries than identifiers.
    if (count > kMaxId + 1)
        RaiseCorrupted();
    if (count > 0)
        stream.CheckCount(count, 4);
    // Entries are collected here first, so a corrupted list raises before mAlts is touched. A
    // repeated identifier keeps its last text.
    std::map<int, std::shared_ptr<QSRozavText>> read;
    for (int32_t n = 0; n < count; ++n) {
        // A list ends at its count or at the ending identifier, never at the end of the data.
        if (!stream.CanRead())
            RaiseCorrupted();
        int32_t id = kNoId;
        stream.ReadInt32(id);
        if (id == kNoId)
            break;
        if (!IsValidId(id) || !stream.CanRead())
            RaiseCorrupted();
        QSRozavText scratch(nullptr, nullptr, nullptr, false);
        stream.ReadObject(scratch);
        read[id] = std::make_shared<QSRozavText>(scratch, false);
    }
    // The entries read replace those with the same identifier; other alternates already held stay.
    for (auto& [id, text] : read)
        mAlts[id] = std::move(text);
}

void QSAltManager::Write(QSOStream& stream) const {
    stream.WriteInt32(GetAltCount());
    for (const auto& [id, text] : mAlts) {
        stream.WriteInt32(id);
        if (text)
            stream.WriteObject(*text);
        else
            stream.WriteObject(static_cast<const QSStreamObject*>(nullptr));
    }
}
