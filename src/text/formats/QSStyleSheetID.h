// Names the style sheet of a run of text: its character style and paragraph style, and whether
// the range it was read from had a single paragraph style.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>

class QSStyleSheetID : public QSStreamObject {
public:
    QSStyleSheetID() = default;
    // Style and paragraph style both `id`.
    explicit QSStyleSheetID(int id) : mStyleID(id), mParagraphStyleID(id) {}
    QSStyleSheetID(int styleID, int paragraphStyleID, bool consistent)
        : mConsistent(consistent), mStyleID(styleID), mParagraphStyleID(paragraphStyleID) {}

    bool IsConsistent() const { return mConsistent; }
    int32_t GetStyleID() const { return mStyleID; }
    int32_t GetParagraphStyleID() const { return mParagraphStyleID; }
    bool IsEmpty() const { return mStyleID == 0 && mParagraphStyleID == 0; }

    // Paragraph style ids match ignoring their sign; the style id and the flag are not looked at.
    bool HasSameParagraphStyle(const QSStyleSheetID& other) const;
    bool HasDifferentParagraphStyle(const QSStyleSheetID& other) const {
        return !HasSameParagraphStyle(other);
    }

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    bool mConsistent = true;
    int32_t mStyleID = 0;
    int32_t mParagraphStyleID = 0;
};
