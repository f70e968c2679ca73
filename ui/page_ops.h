// The page framework's operations: one object per kind of page, registered
// by page id. A view switcher creates a page's widget on first show and then
// calls these operations on it; every operation but create does nothing
// unless the page overrides it.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

enum page_id : int {
    page_home = 0,
    page_home_layer = 1,
    page_input = 2,
    page_output = 3,
    page_efx = 4,
    page_dca = 5,
    page_player = 6,
    page_setting = 7,
    page_set_mode = 8,
    page_set_copy = 9,
    page_network = 12,
    page_set_lang = 13,
    page_set_sys = 15,
    page_charts = 16,
    page_outcomp = 17,
    page_outlink = 18,
    page_chinfo = 19,
};

// view_switcher_current_id() when no page is shown.
constexpr int page_id_none = 29;

class page_ops {
public:
    page_ops(int id, const char* name) : id_(id), name_(name) {}
    virtual ~page_ops() = default;
    page_ops(const page_ops&) = delete;
    page_ops& operator=(const page_ops&) = delete;

    int id() const { return id_; }
    const char* name() const { return name_; }

    // Once, on first show: builds the page inside `page` (an empty container
    // filling the switcher) and keeps its state there.
    virtual void create(QWidget* page, int id) = 0;
    // Another page replaces this one in the same switcher; stop timers here.
    virtual void leave(QWidget* /*page*/) {}
    // The page becomes the shown page (not when shown again while shown).
    virtual void enter(QWidget* /*page*/) {}
    // Every show request, after enter: what to show (a channel, a layer, ...).
    virtual void update(QWidget* /*page*/, int /*argument*/) {}
    virtual void key(QWidget* /*page*/, uint32_t /*key*/) {}
    virtual void encoder(QWidget* /*page*/, int /*encoder*/, int /*steps*/) {}
    // pushed: the mixer pushed the value (false for read answers and local changes).
    virtual void param_changed(QWidget* /*page*/, uint16_t /*id*/, uint16_t /*value*/,
                               bool /*pushed*/) {}
    virtual void channel_name(QWidget* /*page*/, int /*strip*/, const char* /*text*/) {}
    virtual void mode_name(QWidget* /*page*/, int /*mode*/, const char* /*text*/) {}

private:
    int id_;
    const char* name_;
};

} // namespace vk
