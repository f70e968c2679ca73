/*
 * Maps filter codes to a family and slope and steps through them. A step looks the code up in the
 * table, moves one coordinate and reads the code at the new place, so both sides share the same
 * logic.
 */
#include "model/filter_table.h"

#include <algorithm>

namespace vk {

namespace {

// Codes do not rise with the slope (48dB starts at 0x1A, 30dB at 0x2E), so they must be looked up,
// not calculated.
constexpr filter_row rows[filter_rows] = {
    {"12dB", true, {{0x08, 0x0A, 0x0C}, {0x09, 0x0B, 0x0D}}},
    {"18dB", false, {{0x0E, 0x10, 0x12}, {0x0F, 0x11, 0x13}}},
    {"24dB", true, {{0x14, 0x16, 0x18}, {0x15, 0x17, 0x19}}},
    {"30dB", false, {{0x2E, 0x30, 0x32}, {0x2F, 0x31, 0x33}}},
    {"36dB", false, {{0x34, 0x36, 0x38}, {0x35, 0x37, 0x39}}},
    {"42dB", false, {{0x3A, 0x3C, 0x3E}, {0x3B, 0x3D, 0x3F}}},
    {"48dB", false, {{0x1A, 0x1C, 0x1E}, {0x1B, 0x1D, 0x1F}}},
};

constexpr const char* families[filter_families] = {"巴特沃斯", "贝塞尔", "林克-瑞尔"};

int side_of(int type) {
    return type == 17 ? 1 : 0;
}

// The next enabled row from `row` in direction `dir`, or -1.
int next_enabled(int row, int dir) {
    // dir must be 1 or -1. The search starts beside `row`, never on it.
    for (int r = row + dir; r >= 0 && r < filter_rows; r += dir) {
        if (rows[r].enabled) return r;
    }
    return -1;
}

// The enabled row farthest in direction `dir`.
int outermost_enabled(int dir) {
    // Starts just outside the table and walks inward, so the edge row itself is tested.
    const int start = dir > 0 ? filter_rows : -1;
    const int r = next_enabled(start, -dir);
    return r >= 0 ? r : 0;
}

} // namespace

const filter_row& filter_row_at(int row) {
    return rows[std::clamp(row, 0, filter_rows - 1)];
}

const char* filter_family_name(int family) {
    return family >= 0 && family < filter_families ? families[family] : "";
}

bool filter_find(int code, int side, int& family, int& row) {
    if (side != 0 && side != 1) return false;
    for (int r = 0; r < filter_rows; ++r) {
        for (int f = 0; f < filter_families; ++f) {
            if (rows[r].codes[side][f] != code) continue;
            family = f;
            row = r;
            return true;
        }
    }
    return false;
}

int filter_step(int type, int code, int delta, int mode) {
    const int side = side_of(type);
    int family = 0;
    int row = 0;
    if (!filter_find(code, side, family, row)) return rows[0].codes[side][0];
    if (mode == 0) {
        family = std::clamp(family + delta, 0, filter_families - 1);
    } else if (mode == 1) {
        const int dir = delta > 0 ? 1 : -1;
        const int next = next_enabled(row, dir);
        // With only 12dB and 24dB enabled, stepping up from 24dB stays there, and stepping up from
        // a disabled 48dB lands on 24dB.
        row = next >= 0 ? next : outermost_enabled(dir);
    }
    return rows[row].codes[side][family];
}

} // namespace vk
