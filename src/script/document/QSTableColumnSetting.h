// One saved column of a navigator table, as the document's table column settings keep it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct QSTableColumnSetting {
    QSTableColumnSetting(std::string title, int32_t width, std::string userType)
        : mTitle(std::move(title)), mWidth(width), mUserType(std::move(userType)) {}

    friend bool operator==(const QSTableColumnSetting&, const QSTableColumnSetting&) = default;

    // The column's identifier in its table.
    std::string mTitle;
    int32_t mWidth;
    // Chosen by the user; empty for the table's own columns.
    std::string mUserType;
};
