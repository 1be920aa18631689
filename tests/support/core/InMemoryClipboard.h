// The general and drag boards in memory, for tests of what the program puts on the clipboard
// and takes from it.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboardImp.h"

#include <map>
#include <memory>
#include <string>

// Keyed by the type's text (types differ in text
// even where their four-character numbers agree, as for "public.rtf" and
// "public.utf8-plain-text").
class InMemoryClipboard : public QSClipboardImp {
public:
    bool HasData(const QSFourCharCode& type, int32_t board) override {
        std::unique_ptr<QSMemObject> data = GetData(type, board);
        return data && data->GetLength() > 0;
    }
    void SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) override {
        mBoards[board][type.ToString()] = std::string(data.GetData(), data.GetLength());
        ++mWrites;
    }
    std::unique_ptr<QSMemObject> GetData(const QSFourCharCode& type, int32_t board) override {
        auto found = mBoards[board].find(type.ToString());
        if (found == mBoards[board].end())
            return nullptr;
        auto data = std::make_unique<QSMemObject>(0, 256);
        data->Write(found->second.data(), static_cast<int>(found->second.size()));
        data->SetPosition(0);
        return data;
    }
    void Clear(int32_t board) override { mBoards[board].clear(); }
    int32_t GetTextByteLength(const std::string& text) override {
        return static_cast<int32_t>(text.size()) + mExtraLength;
    }

    int32_t mExtraLength = 0;

    int mWrites = 0;

private:
    std::map<int32_t, std::map<std::string, std::string>> mBoards;
};
