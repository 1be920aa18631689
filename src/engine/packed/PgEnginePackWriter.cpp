/*
 * Builds a stream in a byte vector held by the packing state, which the callers pass through every
 * step. A value equal to the one before it is only counted; the count is turned into bytes when a
 * different item or the end arrives. Anything that appends an item must therefore flush the
 * pending repeats first, or they would land after it and repeat the wrong value. The finishing
 * step has to come last, as it alone writes the end byte and copies the stream out.
 */
#include "engine/packed/PgEnginePackWriter.h"

#include "engine/memory/PgEngineLocked.h"

#include <cstring>

namespace {

void FlushRepeats(pg_pack_state* state) {
    int64_t left = state->pending_count;
    // A run takes two bytes, so it saves space only from three repeats on. With 130 pending, a run
    // of 127 is followed by one of 3; with 129, by two single repeat bytes.
    while (left >= 3) {
        const int64_t run = left < kPgPackMaxRun ? left : kPgPackMaxRun;
        state->bytes.push_back(uint8_t(state->pending_repeat | kPgPackRun));
        state->bytes.push_back(uint8_t(run));
        left -= run;
    }
    for (; left > 0; --left)
        state->bytes.push_back(state->pending_repeat);
    state->pending_count = 0;
}

void PutDigits(std::vector<uint8_t>& bytes, uint64_t magnitude) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    uint8_t digits[16];
    int count = 0;
    // The loop runs at least once, so 0 is written as "0". Digits come out lowest first and are
    // pushed in reverse; 16 places hold any 64-bit magnitude.
    do {
        digits[count++] = uint8_t(kDigits[magnitude & 0xF]);
        magnitude >>= 4;
    } while (magnitude != 0);
    while (count > 0)
        bytes.push_back(digits[--count]);
}

void PutNumber(std::vector<uint8_t>& bytes, int64_t value) {
    uint64_t magnitude = uint64_t(value);
    if (value < 0) {
        bytes.push_back('-');
        // Negating the unsigned magnitude also works for the lowest 64-bit value, whose positive
        // counterpart does not fit in int64_t.
        magnitude = ~magnitude + 1;
    }
    PutDigits(bytes, magnitude);
}

void PutByteString(pg_pack_state* state, const uint8_t* mark, int64_t mark_length, const void* data,
                   int64_t length) {
    FlushRepeats(state);
    std::vector<uint8_t>& bytes = state->bytes;
    bytes.push_back(kPgPackByteString);
    PutDigits(bytes, uint64_t(length + mark_length));
    bytes.push_back(',');
    bytes.insert(bytes.end(), mark, mark + mark_length);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + length);
    // A value after a byte string is always written out, never as a repeat.
    state->last_kind = 0;
}

} // namespace

void PgEnginePackValue(pg_pack_state* state, int64_t kind, int64_t value) {
    // Narrowing comes before the comparison, so 65535 becomes -1, is stored as "-1", and counts as
    // a repeat of an earlier -1.
    if (kind == kPgPackShort)
        value = int16_t(value);
    if (state->last_kind == kind && state->last_value == value) {
        const uint8_t repeat = uint8_t(kind | kPgPackRepeat);
        if (state->pending_count > 0 && state->pending_repeat != repeat)
            FlushRepeats(state);
        state->pending_repeat = repeat;
        ++state->pending_count;
        return;
    }
    FlushRepeats(state);
    // Digits need no terminator: the kind and repeat bytes that can follow are neither digits nor
    // a minus sign.
    state->bytes.push_back(uint8_t(kind));
    PutNumber(state->bytes, value);
    state->last_kind = uint8_t(kind);
    state->last_value = value;
}

void PgEnginePackBytes(pg_pack_state* state, const void* data, int64_t length) {
    if (length <= 0)
        return;
    uint8_t mark[2];
    const uint16_t word = kPgPackMark;
    std::memcpy(mark, &word, 2);
    PutByteString(state, mark, 2, data, length);
}

void PgEnginePackRawBytes(pg_pack_state* state, const void* data, int64_t length) {
    if (length <= 0)
        return;
    PutByteString(state, nullptr, 0, data, length);
}

void PgEnginePackEmptyBytes(pg_pack_state* state) {
    PutByteString(state, nullptr, 0, nullptr, 0);
}

void PgEnginePackPoint(pg_pack_state* state, const co_ordinate& point) {
    PgEnginePackLong(state, point.v);
    PgEnginePackLong(state, point.h);
}

void PgEnginePackRect(pg_pack_state* state, const rectangle& rect) {
    PgEnginePackLong(state, rect.top);
    PgEnginePackLong(state, rect.left);
    PgEnginePackLong(state, rect.bottom);
    PgEnginePackLong(state, rect.right);
}

void PgEnginePackFourShorts(pg_pack_state* state, const uint16_t* words) {
    for (int i = 0; i < 4; ++i)
        PgEnginePackShort(state, int16_t(words[i]));
}

int64_t PgEnginePackRunList(pg_pack_state* state, mem_reference runs) {
    PgEngineLocked<run_record> list(runs);
    const int64_t count = list.Count();
    for (int64_t i = 0; i < count; ++i) {
        PgEnginePackLong(state, list[i].offset);
        // Offsets and indexes differ in kind and alternate, so equal indexes in neighbouring runs
        // are not folded into repeats.
        PgEnginePackShort(state, int16_t(list[i].index));
    }
    return count;
}

int64_t PgEnginePackRectList(pg_pack_state* state, mem_reference rects) {
    PgEngineLocked<rectangle> list(rects);
    const int64_t count = list.Count();
    for (int64_t i = 0; i < count; ++i)
        PgEnginePackRect(state, list[i]);
    return count;
}

void PgEngineFinishPack(pg_pack_state* state, mem_reference output) {
    FlushRepeats(state);
    state->bytes.push_back(kPgPackEnd);
    // The output is resized before it is locked, so the pointer copied to covers the whole stream.
    PgEngineSetMemorySize(output, int64_t(state->bytes.size()));
    PgEngineLocked<uint8_t> to(output);
    std::memcpy(to.Get(), state->bytes.data(), state->bytes.size());
}
