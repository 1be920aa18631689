// The alternates of a script's dialogue: the other versions of a speech that the writer keeps,
// one text each, under identifiers from 0 to 16380. A paragraph's run lists the identifiers of
// its alternates; the texts live here, with the script text's data.
// Defined with the alternates (script/alts/QSAltManager.cpp).
#pragma once

#include "core/streams/QSStreamObject.h"

#include <map>
#include <memory>
#include <vector>

class QSRozavText;

class QSAltManager : public QSStreamObject {
public:
    static constexpr int kMaxId = 16380;
    // At most this many alternates are held at a time.
    static constexpr int kMaxCount = 16380;
    // No identifier: none is free, or the stream's list ends here.
    static constexpr int kNoId = -1;

    // Stores the text under the next free identifier and answers it; with none free it
    // stores nothing and answers kNoId.
    int AddAlt(std::shared_ptr<QSRozavText> text);
    // Advances past the last identifier handed out (16380 is followed by 0) to one not in use;
    // kNoId while the manager is full.
    int GetNextFreeId();
    // Stores or replaces the entry; an identifier outside 0 to 16380 raises QSException.
    int SetAlt(int id, std::shared_ptr<QSRozavText> text);
    // New identifiers follow the given one, once a document read it.
    void NoteUsedId(int id);
    void RemoveAlt(int id);
    // Not owned; null when there is none.
    QSRozavText* FindAlt(int id) const;
    std::shared_ptr<QSRozavText> GetAlt(int id) const;
    // In ascending order.
    std::vector<int> GetAltIds() const;
    int GetAltCount() const { return static_cast<int>(mAlts.size()); }

    // The count, then each entry in ascending order: its identifier and its text as a framed
    // object. Reading merges the entries into the manager only once all of them were read; a
    // count or identifier the stream cannot hold raises "Corrupted file".
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    std::map<int, std::shared_ptr<QSRozavText>> mAlts;
    int mLastId = 0;
};
