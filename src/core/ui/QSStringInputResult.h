// What the input dialog answers: whether the writer confirmed, and the text as it stood, which a
// cancel answers too.
#pragma once

#include <cstdint>
#include <string>

struct QSStringInputResult {
    // 0 when the writer confirmed, 1 when he cancelled: the codes of QSAlertResult.
    int32_t response = 1;
    std::string text;

    int32_t GetCode() const { return response; }
    // The leading whole number of the text, read as atoi reads it (spaces and a sign first, 0
    // when there is none), except that a number beyond int saturates instead of overflowing.
    int32_t GetInt() const;
};
