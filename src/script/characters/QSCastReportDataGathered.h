// Posted by the cast report once it has gathered its characters, with the script as subject;
// it shares the data, so that whoever keeps a weak reference sees it go with the report.
#pragma once

#include "core/notify/QSMessage.h"
#include "script/characters/QSCharacterData.h"

#include <memory>
#include <utility>
#include <vector>

class QSCastReportDataGathered : public QSMessage {
public:
    static constexpr const char* kName = "Cast Report Data Gathered";
    using Data = std::vector<QSCharacterData>;

    explicit QSCastReportDataGathered(std::shared_ptr<Data> data) : mData(std::move(data)) {}
    std::string GetName() const override { return kName; }
    const std::shared_ptr<Data>& GetData() const { return mData; }

private:
    std::shared_ptr<Data> mData;
};
