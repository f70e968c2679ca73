/*
 * Looks up effect types in one constant table and hands out their texts, defaults and limits. Each
 * public function goes through find, which turns the number into a row or null, and then gives its
 * own answer for null. Texts are stored as untranslated keys and pass through tr at each call, so
 * nothing translated is kept here.
 */
#include "model/effect_table.h"

#include "model/translation.h"

namespace vk {

namespace {

// One row of the table: the strings are keys for tr, and limit_a bounds parameter A, while B
// shares limit_b.
struct effect_def {
    const char* name;
    const char* label_a;
    const char* label_b;
    int default_a;
    int default_b;
    int limit_a;
};

constexpr const char* pre_delay = "混响预延时";
constexpr const char* reverb_time = "混响时间";
constexpr const char* echo_delay = "回声延时";
constexpr const char* echo_count = "回声次数";
constexpr const char* reverb_delay = "混响延时";
constexpr const char* frequency = "频率";
constexpr const char* depth = "深度";
constexpr const char* mix = "混合比例";

// A name does not identify a type: rows 17 to 25 repeat rows 1 to 9, and the two 镶边 rows, 15 and
// 29, differ in second label and limit. A row left out would still compile and leave null strings
// at the end.
constexpr effect_def effects[effect_type_count] = {
    {"大厅混响", pre_delay, reverb_time, 0, 78, 30},
    {"房间混响", pre_delay, reverb_time, 0, 78, 30},
    {"板式混响", pre_delay, reverb_time, 8, 80, 30},
    {"人声混响1", pre_delay, reverb_time, 0, 78, 30},
    {"人声混响2", pre_delay, reverb_time, 0, 78, 30},
    {"人声回声1", echo_delay, echo_count, 30, 50, 68},
    {"人声回声2", echo_delay, echo_count, 30, 50, 68},
    {"延时1", echo_delay, echo_count, 30, 50, 135},
    {"延时2", echo_delay, echo_count, 30, 50, 135},
    {"调制延迟", echo_delay, echo_count, 30, 50, 135},
    {"门限混响", reverb_delay, echo_delay, 78, 50, 100},
    {"音高变化", "斜率", depth, 35, 50, 63},
    {"合唱", frequency, depth, 25, 50, 42},
    {"移相", frequency, depth, 35, 50, 63},
    {"镶边", frequency, depth, 35, 50, 63},
    {"颤音", frequency, depth, 35, 50, 127},
    {"大厅混响", pre_delay, reverb_time, 0, 78, 30},
    {"房间混响", pre_delay, reverb_time, 0, 78, 30},
    {"板式混响", pre_delay, reverb_time, 8, 80, 30},
    {"人声混响1", pre_delay, reverb_time, 0, 78, 30},
    {"人声混响2", pre_delay, reverb_time, 0, 78, 30},
    {"人声回声1", echo_delay, echo_count, 30, 50, 68},
    {"人声回声2", echo_delay, echo_count, 30, 50, 68},
    {"延时1", echo_delay, echo_count, 30, 50, 135},
    {"延时2", echo_delay, echo_count, 30, 50, 135},
    {"早期反射", reverb_delay, echo_count, 70, 50, 135},
    {"门限混响", reverb_delay, echo_count, 78, 50, 100},
    {"人声增强", frequency, mix, 25, 50, 63},
    {"镶边", frequency, mix, 35, 50, 42},
    {"交响乐", echo_delay, echo_count, 30, 50, 63},
    {"失真", frequency, depth, 35, 50, 63},
    {"节拍延时", echo_delay, echo_count, 30, 50, 127},
};

constexpr int limit_b = 100;

// Types count from 1, so 32 gives effects[31], while 0 and 33 give null.
const effect_def* find(int n) {
    return n >= 1 && n <= effect_type_count ? &effects[n - 1] : nullptr;
}

} // namespace

const char* effect_name(int n) {
    const effect_def* e = find(n);
    return e != nullptr ? tr(e->name) : "";
}

const char* effect_label_a(int n) {
    const effect_def* e = find(n);
    return tr(e != nullptr ? e->label_a : "未定义");
}

const char* effect_label_b(int n) {
    const effect_def* e = find(n);
    return tr(e != nullptr ? e->label_b : "未定义");
}

// a and b keep their values when the result is false.
bool effect_defaults(int n, int& a, int& b) {
    const effect_def* e = find(n);
    if (e == nullptr) return false;
    a = e->default_a;
    b = e->default_b;
    return true;
}

int effect_limit_a(int n) {
    const effect_def* e = find(n);
    return e != nullptr ? e->limit_a : 0;
}

int effect_limit_b(int n) {
    return find(n) != nullptr ? limit_b : 0;
}

} // namespace vk
