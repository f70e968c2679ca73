/*
 * Builds the player's simple sub-views as centred columns of labels and image buttons. Clicks only
 * run the callbacks given at construction; caption, time, link state and play image change when
 * the owner calls the show functions. Both view classes call their own show function while
 * building, so the first look comes from the same code as later ones.
 */
#include "pages/media/source_views.h"

#include "pages/media/now_playing.h"
#include "ui/base/box.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int record_gap = 16;
constexpr int bt_row_gap = 24;
constexpr uint16_t bt_pressed = 0x2DBE;
constexpr uint16_t record_pressed = rgb565_of(0x1976D2); // the blue, darkened

// The button is also the context of the connection, which therefore ends with it. The connection
// keeps its own copy of `action`, so the caller's struct need not outlive the constructor.
image_button* bt_button(QWidget* row, const char* image, const std::function<void()>& action) {
    auto* b = new image_button(image, row);
    b->set_pressed_recolor(bt_pressed);
    QObject::connect(b, &image_button::clicked, b, action);
    return b;
}

} // namespace

record_view::record_view(QWidget* parent, std::function<void()> record) : QWidget(parent) {
    box(this).column(record_gap, flex_align::center, flex_align::center);
    time_ = new QLabel(time_text(0, 0), this);
    time_->setFont(font_32());
    set_text_color(time_, theme::white);
    button_ = new label_button(this);
    button_->setFont(font_32());
    button_->set_colors(palette::blue, record_pressed, palette::blue);
    set_text_color(button_, theme::white);
    box(button_).pad(16);
    // Sets both the caption and the time, so it has to follow the creation of time_ and button_.
    show_recording(false);
    QObject::connect(button_, &label_button::clicked, this, std::move(record));
}

void record_view::show_recording(bool recording) {
    button_->set_text(ui_tr(recording ? "保存" : "开始录音"));
    // Starting leaves the time as it stands until show_time is called; only the idle state puts it
    // back to zero.
    if (!recording) time_->setText(time_text(0, 0));
}

void record_view::show_time(int minutes, int seconds) {
    time_->setText(time_text(minutes, seconds));
}

bluetooth_view::bluetooth_view(QWidget* parent, actions a) : QWidget(parent) {
    box(this).column(0, flex_align::center, flex_align::center);
    status_ = new QLabel(this);
    status_->setFont(font_24());
    new image_button("res/media/img_bluetooth.png", this);
    auto* row = new QWidget(this);
    box(row).size(content, content).row(bt_row_gap, flex_align::center, flex_align::center);
    previous_ = bt_button(row, "res/media/png_icon_prev_song.png", a.previous);
    play_ = bt_button(row, now_playing::play_image, a.play_pause);
    next_ = bt_button(row, "res/media/png_icon_next_song.png", a.next);
    // Touches status_ and play_, so it comes after both exist.
    show_state(false, false);
}

void bluetooth_view::show_state(bool connected, bool playing) {
    play_->set_image(playing ? now_playing::pause_image : now_playing::play_image);
    status_->setText(ui_tr(connected ? "已连接" : "未连接"));
    set_text_color(status_, connected ? theme::green : theme::white);
}

// The view belongs to `parent`, and the image in it is a button with nothing connected to its
// click.
QWidget* image_view_create(QWidget* parent, const std::string& path) {
    auto* view = new QWidget(parent);
    box(view).column(0, flex_align::center, flex_align::center);
    new image_button(path, view);
    return view;
}

} // namespace vk
