/*
 * Lays out the player page: a top bar with the source list, a stack of six sub-views with one on
 * show, and a cover for when another client has the player. A choice in the list goes to the media
 * link and switches the stack at once; in the other direction, raw statuses let follow_source move
 * the list and stack to the player's source. The desk's hold time keeps the two from fighting.
 * Events reach the page through the desk, and most are handed on to a sub-view.
 */
#include "pages/media/player_view.h"

#include "model/media/media_link.h"
#include "model/param_vocab.h"
#include "pages/media/browser_view.h"
#include "pages/media/player_desk.h"
#include "pages/media/source_table.h"
#include "pages/media/source_views.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/panel_stack.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/widgets/back_button.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t page_bg = 0x52F4;
constexpr uint16_t cover_bg = theme::strip_bg;
constexpr int back_width = 160;
constexpr int back_height = 64;
constexpr int back_pad = 16;
constexpr int sources_width = 200;
constexpr int sources_pad = 6;

} // namespace

player_view::player_view(page_services& s, QWidget* host, player_desk& desk)
    : page_view(s, host), desk_(desk) {
    box(this).bg(page_bg).column(0);
    build_top_bar();
    build_sub_views();
    build_cover();
    // Runs when the claim word changes. Losing the player raises the cover; nothing here lowers it
    // again, which happens only in enter.
    bindings().bind(id_player_claim, [this](uint16_t) {
        if (!desk_.still_available()) show_cover(true);
    });
    // Last, because attach calls straight back into the page with the recording state and the
    // Bluetooth link, and the sub-views must exist by then.
    desk_.attach(this);
}

player_view::~player_view() {
    // Detached before the base class deletes the child widgets, so no later event is passed to a
    // sub-view that is gone.
    desk_.attach(nullptr);
}

void player_view::build_top_bar() {
    auto* bar = new QWidget(this);
    box(bar).size(pct(100), content).row(0, flex_align::start, flex_align::center);
    back_area_ = new QWidget(bar);
    box(back_area_)
        .size(back_width, back_height)
        .pad(back_pad)
        .row(0, flex_align::start, flex_align::center);
    back_ = back_button_create(back_area_);
    connect(back_, &image_button::clicked, this, [this] { go_back(); });
    // The padded area around the button goes back as well, which makes the target larger than the
    // image.
    on_click(back_area_, [this] { go_back(); });

    sources_ = new drop_down(bar);
    sources_->setFont(font_32());
    set_text_color(sources_, theme::white);
    sources_->set_list_style(theme::toggle, theme::white, palette::blue, font_24());
    // As wide as the longest source name in either language.
    box(sources_).size(content, content).pad(sources_pad).radius(4).bg(theme::toggle);
    sources_->set_min_width(sources_width);
    // Filled before `chosen` is connected, so this first filling cannot be taken for a choice by
    // the user.
    rebuild_sources();
    connect(sources_, &drop_down::chosen, this, [this](int index) { source_chosen(index); });
}

void player_view::build_sub_views() {
    stack_ = panel_stack_create(this);
    box(stack_).size(pct(100), grow());
    media_link& m = desk_.media();
    browser_ = new browser_view(stack_, desk_);
    // The button actions ask the desk at the moment of the click, since the player can be lost
    // while the page is open; the click then does nothing.
    record_ = new record_view(stack_, [this, &m] {
        if (desk_.player_available()) m.media_record();
    });
    bluetooth_view::actions bt;
    bt.previous = [this, &m] {
        if (desk_.player_available()) m.media_previous();
    };
    bt.play_pause = [this, &m] {
        if (desk_.player_available()) m.media_bt_play_pause();
    };
    bt.next = [this, &m] {
        if (desk_.player_available()) m.media_next();
    };
    bluetooth_ = new bluetooth_view(stack_, std::move(bt));
    usb_audio_ = image_view_create(stack_, "res/media/img_usbaudio.png");
    optical_ = image_view_create(stack_, "res/media/img_optical.png");
    coaxial_ = image_view_create(stack_, "res/media/img_coaxial.png");
    // Each sub-view but the browser is hidden before it joins the stack, so the page starts with
    // the browser alone.
    for (QWidget* v : {static_cast<QWidget*>(browser_), static_cast<QWidget*>(record_),
                       static_cast<QWidget*>(bluetooth_), usb_audio_, optical_, coaxial_}) {
        obj_set_hidden(v, v != browser_);
        panel_stack_add(stack_, v);
    }
    panel_stack_show(stack_, browser_);
}

void player_view::build_cover() {
    cover_ = new QWidget(this);
    // Out of the column layout, so the cover can lie over the whole page instead of taking a share
    // of its height.
    obj_set_ignore_layout(cover_);
    box(cover_)
        .size(pct(100), pct(100))
        .bg(cover_bg)
        .column(0, flex_align::center, flex_align::center);
    auto* text = new QLabel(ui_tr("多媒体播放器正在被其他客户端使用中."), cover_);
    text->setFont(font_24());
    set_text_color(text, theme::white);
    // The cover also lies over the back button, so a click on it leads to the home layer itself.
    on_click(cover_, [] { ui_show_page(page_home_layer, -1); });
    obj_set_hidden(cover_, true);
}

// Gives null for a value without a sub-view; callers then leave the stack as it is.
QWidget* player_view::sub_view_of(int value) const {
    switch (value) {
    case source_value::udisk:
        return browser_;
    case source_value::record:
        return record_;
    case source_value::bluetooth:
        return bluetooth_;
    case source_value::usb_audio:
        return usb_audio_;
    case source_value::optical:
        return optical_;
    case source_value::coaxial:
        return coaxial_;
    default:
        return nullptr;
    }
}

void player_view::rebuild_sources() {
    QStringList labels;
    QStringList every_language;
    // The labels follow the order of source_entries, so a list index is also an index into that
    // table; source_chosen relies on this.
    for (int value : source_entries) {
        labels << QString::fromStdString(source_label(value));
        every_language << ui_tr_each([value] { return source_label(value); });
    }
    // Read before the options are replaced and set again afterwards, so new labels after a
    // language change keep the same source selected.
    const int selected = sources_->selected();
    sources_->set_options(labels);
    sources_->set_fit_texts(every_language);
    sources_->set_selected(selected);
}

// Changes only the display and sends nothing to the player. A value without an entry returns false
// and changes nothing, which follow_source uses to fall back to U-disk playback.
bool player_view::show_value(int value) {
    const int index = source_entry_of(value);
    if (index < 0) return false;
    sources_->set_selected(index);
    if (QWidget* v = sub_view_of(value)) panel_stack_show(stack_, v);
    return true;
}

bool player_view::cover_shown() const {
    return !obj_has_hidden(cover_);
}

void player_view::show_cover(bool on) {
    obj_set_hidden(cover_, !on);
    // Raised each time it is shown, to lie above its sibling widgets.
    if (on) cover_->raise();
}

void player_view::go_back() {
    ui_show_page(page_home_layer, -1);
}

void player_view::enter() {
    // The texts are made anew on each entry, as the language may have changed while another page
    // was open.
    browser_->retranslate();
    rebuild_sources();
    toast_hide();
    media_link& m = desk_.media();
    // The S/PDIF source alone does not tell which input is in use, so the entry is worked out from
    // the player's state.
    if (m.media_source() == media_sources::spdif) show_value(spdif_value(m.media_player_state()));
    // With no source active the page picks one: the U-disk when the device state reports it,
    // otherwise Bluetooth.
    if (m.media_source() == media_sources::none) {
        if (m.media_device_state() == media_device_udisk)
            m.media_select_udisk();
        else
            m.media_select_bluetooth();
        // Counts as a choice by the user, so follow_source leaves the list alone for the hold time
        // while the player changes over.
        desk_.user_chose_source();
    }
    show_cover(!desk_.claim_on_enter());
}

void player_view::leave() {
    sources_->close();
}

void player_view::update(int argument) {
    // -1 means that the caller asks for no particular source, so the current one stays.
    if (argument == -1) return;
    media_link& m = desk_.media();
    // While the player has no source, the argument is passed over and U-disk playback is selected.
    const int v = m.media_source() == media_sources::none ? source_value::udisk : argument;
    if (source_code_of(v) != media_sources::spdif) {
        show_value(source_code_of(v));
        // A recording that already runs is only shown; selecting the record source again is left
        // out so that it is not disturbed.
        const bool recording_already = source_code_of(v) == media_sources::record &&
                                       m.media_player_state() == media_player_recording;
        if (!recording_already) source_select(m, source_code_of(v));
    } else if (spdif_input_of(v) == 0 || spdif_input_of(v) == 2) {
        m.media_select_spdif(spdif_input_of(v));
    }
    desk_.user_chose_source();
}

void player_view::source_chosen(int index) {
    // The index is checked before it is used on the table, and a choice is dropped while another
    // client has the player.
    if (!desk_.player_available() || index < 0 || index >= source_entry_count) return;
    const int value = source_entries[static_cast<size_t>(index)];
    source_select(desk_.media(), value);
    // The stack switches without waiting for the player's answer; the hold that starts next keeps
    // an older status from switching it back.
    if (QWidget* v = sub_view_of(value)) panel_stack_show(stack_, v);
    desk_.user_chose_source();
}

// After the user's own choice has had its time, the drop-down follows the
// player's source: an S/PDIF source only on input 0, an unknown source shows
// U-disk playback.
void player_view::follow_source(const uint8_t* status) {
    if (!desk_.following_source()) return;
    const int source = desk_.media().media_source();
    if (source == media_sources::spdif) {
        // With an S/PDIF source this byte is read as the input number. Input 0 shows the coaxial
        // entry; another input leaves the list and stack as they are.
        if (status[2] == 0) show_value(source_value::coaxial);
        return;
    }
    if (!show_value(source)) show_value(source_value::udisk);
}

// Called by the desk when the U-disk is pulled out.
void player_view::reset_browser() {
    browser_->reset_browser();
}

void player_view::show_recording(bool recording) {
    record_->show_recording(recording);
}

void player_view::show_record_time(int minutes, int seconds) {
    record_->show_time(minutes, seconds);
}

void player_view::bluetooth_changed(bool connected, bool playing) {
    bluetooth_->show_state(connected, playing);
}

void player_view::track_status(const media_track_status& t) {
    browser_->track_status(t);
}

void player_view::position(const media_position& p) {
    browser_->position(p);
}

// `status` must hold at least three bytes, since byte 2 is read here and again in follow_source. A
// value other than the playing state counts as not playing.
void player_view::raw_status(const uint8_t* status) {
    browser_->set_playing(status[2] == media_player_playing);
    follow_source(status);
}

void player_view::file_found(const media_folder& folder, const char* name, uint32_t id,
                             bool first) {
    browser_->file_found(folder, name, id, first);
}

void player_view::scan_finished(int count) {
    browser_->scan_finished(count);
}

} // namespace vk
