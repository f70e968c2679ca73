// What the channel pages (input, effects, output) share: one channel of a
// kind on the shared frame (pages/mixer/kit/channel_page_layout.h), with its equaliser,
// the strip bound to the channel (pages/mixer/kit/strip_binding.h), the meters, the
// selection that the encoder, "+"/"-", the drag strip and the keys adjust,
// reset, bypass and the way back, and an inner overlay switcher that gets
// every page operation passed on. A page declares its own tiles, bindings
// and strip look over the hooks below.
//
// Building, in the page's constructor: build_frame, the page's controls in
// the row it returns (tiles with add_tile), then finish_building.
#pragma once

#include <QWidget>
#include <vector>

#include "pages/mixer/kit/channel_page_layout.h"
#include "pages/mixer/kit/eq_editor.h"
#include "pages/mixer/kit/meter_set.h"
#include "pages/mixer/kit/select_adjust.h"
#include "ui/kit/channel_return.h"
#include "ui/kit/page_view.h"

namespace vk {

class adjust_column;
class band_tab;
class channel_strip;
class eq_graph;
class image_button;
class label_button;
class name_box;
class overlay_switcher;
class value_cell;
struct channel_roles;

class channel_page_view : public page_view {
public:
    ~channel_page_view() override;

    // Clears the selection; the overlay page gets enter and leave as the
    // page does, and stays as it was (the next update closes it).
    void enter() override;
    void leave() override;
    // Shows channel_for(argument), taking the return target the opener left.
    void update(int argument) override;
    // Desktop keys (ui_key codes marked with desktop_key_flag): Esc goes back
    // or closes the overlay, the others act on the selection or, while it is
    // shown, on the overlay. Panel keys do nothing here.
    void key(uint32_t key) override;
    // Encoder 0 adjusts the selection; every call then goes on to the
    // overlay while it is shown.
    void encoder(int encoder, int steps) override;
    // The bindings, then the overlay (which may show other channels' ids).
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;

    int channel() const { return n_; }
    const channel_return& return_target() const { return return_; }

    image_button* back_button() const { return frame_.back; }
    name_box* title() const { return frame_.title; }
    label_button* reset_button() const { return frame_.reset; }
    label_button* bypass_button() const { return frame_.bypass; }
    eq_graph* graph() const { return eq_.graph(); }
    band_tab* tab(int index) const { return eq_.tab(index); }
    adjust_column* adjuster() const { return frame_.adjust; }
    channel_strip* strip() const { return frame_.strip; }
    select_adjust& selection() { return selection_; }
    overlay_switcher* overlay() const { return overlay_; }
    meter_set& meters() { return meters_; }

protected:
    channel_page_view(page_services& s, QWidget* host, int kind, int page);

    // Building (channel_page.cpp).
    // The frame; returns the controls row for the page's own controls.
    QWidget* build_frame(const channel_page_shape& shape = {});
    // A value tile of `function` in the selection.
    value_cell* add_tile(QWidget* parent, int function, const char* first_text, bool typed = true);
    // Shows the text of `function` in `cell`.
    void bind_text(value_cell* cell, int function);
    // `count` send tiles, tile i of send_function(i), in rows of `per_row`
    // in a column growing in `parent`, each showing its send while it is
    // this channel's (tile_id). A long press on a send before `first_main`
    // switches it pre-fader.
    std::vector<value_cell*> add_sends(QWidget* parent, int count, int (*send_function)(int),
                                       int per_row, int first_main);
    // The overlay switcher for `overlay_pages` over everything built, the
    // adjust column, and the bindings of the strip, bypass and equaliser.
    void finish_building(const std::vector<int>& overlay_pages);

    // Shows channel n again keeping the page's return target (a channel page
    // going back to this bus).
    void show_keeping_return(int n);

    // ---- what a page declares ----
    // The channel an update shows for `argument` (channel() when not one).
    virtual int channel_for(int argument) const = 0;
    // The strip look and the page's own parts for the channel now shown.
    virtual void show_look() {}
    // Texts in the current language; an override adds its own after these.
    virtual void set_texts();
    // Ids outside the channel's block that the page shows, redrawn after it.
    virtual void request_words() {}
    // The end of an update, after the selection was cleared.
    virtual void shown() {}
    // What a selected member edits; an override handles its own members
    // before these (equaliser tabs, tiles).
    virtual adjust_target target_of(QWidget* member) const;
    // The id a tile of `function` edits and shows.
    virtual uint16_t tile_id(int function) const { return id(function); }
    // One encoder step of the selection.
    virtual void adjust(int steps);
    // A desktop key the page takes before the overlay and the selection.
    virtual bool take_key(uint32_t /*ui_key*/) { return false; }
    // Run by enter once the selection is cleared and by leave once the
    // meters stopped, each before the overlay hears it.
    virtual void entered() {}
    virtual void leaving() {}
    // Meters: how many channels from channel() the strip meters (1 or 2),
    // and a channel whose reading the first meter shows when it is larger.
    virtual int meter_channels() const { return 1; }
    virtual int meter_partner() const { return -1; }

    // Function `function` of the channel shown.
    uint16_t id(int function) const;
    eq_editor& eq() { return eq_; }

private:
    struct tile {
        value_cell* cell;
        int function;
        bool typed; // the value may be typed
    };

    void request_channel();
    void show_title();
    void go_back();
    void reset_eq();
    void strip_event(int event);

    // Binds the strip's meters to the channel shown.
    void bind_meters();

    const channel_roles& roles_;
    const int page_;
    int n_ = 0;
    channel_return return_;
    bool keep_return_ = false;
    select_adjust selection_;
    eq_editor eq_;
    channel_page_frame frame_;
    std::vector<tile> tiles_;
    overlay_switcher* overlay_ = nullptr;
    meter_set meters_;
};

} // namespace vk
