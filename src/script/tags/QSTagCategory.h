// A tag category: a named group of tags (props, wardrobe) with the look of the text tagged with
// it, stored as a keyed structured stream.
#pragma once

#include "core/base/QSUUID.h"
#include "core/streams/QSStructuredStream.h"
#include "text/formats/QSFontDesc.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSTagCategory : public QSStructuredStream {
public:
    // No name, a nil ID, no look and sort order 0: what a stream is read into.
    QSTagCategory();
    // The look is copied; null keeps none.
    QSTagCategory(std::string name, const QSUUID& id, const QSFontDesc* fontDesc,
                  std::int32_t sortOrder);
    QSTagCategory(const QSTagCategory& other);
    QSTagCategory& operator=(const QSTagCategory& other);
    ~QSTagCategory() override;

    const std::string& GetName() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const QSUUID& GetID() const { return mID; }
    void SetID(const QSUUID& id) { mID = id; }
    // Null when the category has no look (only while it is being read).
    const QSFontDesc* GetFontDesc() const { return mFontDesc.get(); }
    // Null drops the look.
    void SetFontDesc(const QSFontDesc* fontDesc);
    std::int32_t GetSortOrder() const { return mSortOrder; }
    void SetSortOrder(std::int32_t sortOrder) { mSortOrder = sortOrder; }

    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

private:
    std::string mName;
    QSUUID mID{};
    std::unique_ptr<QSFontDesc> mFontDesc;
    std::int32_t mSortOrder = 0;
};
