/*
 * Builds a column of three blocks and turns the player's reports into texts, a percentage and the
 * disc's motion. Two feeds meet in elapsed_min_: show_track sets it from a track status, and
 * show_position computes the progress from it and may carry it by one minute in between. The play
 * state takes a separate path through set_playing, which drives the button image and the disc
 * together.
 */
#include "pages/media/now_playing.h"

#include "base/console_log.h"
#include "pages/media/disc_widget.h"
#include "pages/media/progress_bar.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t column_bg = 0x2104;
constexpr uint16_t transport_bg = 0x0188;
constexpr uint16_t transport_pressed = 0x2DBE;
constexpr QSize disc_margin{48, 16};
constexpr int track_line_width = 44;
constexpr int time_pad = 8;
constexpr int progress_height = 8;
constexpr int badge_pad_x = 8;
constexpr int badge_pad_y = 4;
constexpr int second_roll = 59;

// Indexed by the format code of a track status. The empty first entry hides the badge, and
// show_format takes its bound from the array's size, so a new name only has to be added in code
// order.
const char* const format_names[] = {"", "MP3", "WAV", "WMA", "APE", "FLAC"};

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    set_text_color(label, theme::white);
    return label;
}

image_button* make_transport_button(QWidget* row, const char* image) {
    auto* b = new image_button(image, row);
    b->set_pressed_recolor(transport_pressed);
    b->set_centred(true);
    box(b).size(grow(), pct(100));
    return b;
}

} // namespace

QString time_text(int minutes, int seconds) {
    return QString::asprintf("%02d:%02d", minutes, seconds);
}

now_playing::now_playing(QWidget* parent) : QWidget(parent) {
    box(this).bg(column_bg).column(0);
    build_disc_block();
    build_time_block();
    build_transport_row();
}

void now_playing::build_disc_block() {
    auto* block = new QWidget(this);
    box(block).size(pct(100), grow()).column(4, flex_align::center, flex_align::center);
    disc_ = new disc_widget(block);
    const QSize side = disc_widget::body_size() + disc_margin;
    box(disc_).size(side.width(), side.height());
    track_ = make_label(block, QString(), font_20());
    track_line_ = new QWidget(block);
    box(track_line_).size(track_line_width, 1).bg(theme::white);
    total_ = make_label(block, QString(), font_20());
    format_ = make_label(block, QString(), font_20());
    format_->setContentsMargins(badge_pad_x, badge_pad_y, badge_pad_x, badge_pad_y);
    box(format_).size(content, content).bg(theme::panel).radius(100);
    show_counts(false);
    // Hidden to agree with last_format_, which starts at 0: a first status with format 0 is no
    // change and never reaches show_format.
    obj_set_hidden(format_, true);
}

// The number over the total, with the line between them, only while a track
// is counted: with nothing loaded the block shows no numbers at all.
void now_playing::show_counts(bool shown) {
    // The casts give the list one element type, since QLabel* and QWidget* would not deduce
    // together.
    for (QWidget* w : {static_cast<QWidget*>(track_), track_line_, static_cast<QWidget*>(total_)})
        obj_set_hidden(w, !shown);
}

void now_playing::build_time_block() {
    auto* block = new QWidget(this);
    box(block).size(pct(100), content).pad(time_pad).column(time_pad);
    auto* times = new QWidget(block);
    box(times).size(pct(100), content).row(0);
    elapsed_ = make_label(times, time_text(0, 0), font_20());
    // Both time labels grow, so they share the row's width and the right-aligned duration ends at
    // the far edge.
    box(elapsed_).size(grow(), content);
    duration_ = make_label(times, time_text(0, 0), font_20());
    duration_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box(duration_).size(grow(), content);
    progress_ = new progress_bar(block);
    box(progress_).size(pct(100), progress_height);
}

void now_playing::build_transport_row() {
    auto* row = new QWidget(this);
    box(row).size(pct(100), pct(30)).bg(transport_bg).row(0);
    previous_ = make_transport_button(row, "res/media/png_icon_prev_song.png");
    play_ = make_transport_button(row, play_image);
    next_ = make_transport_button(row, "res/media/png_icon_next_song.png");
}

// Without `counting` the number and total keep what they last showed, while the elapsed time and
// the format are still taken from the status.
void now_playing::show_track(const media_track_status& t, bool counting) {
    if (counting) {
        // The stored number only keeps the log to one line per change; the labels are written on
        // each counted status.
        if (t.current != current_track_) {
            current_track_ = t.current;
            log_printf("song change: %d\n", current_track_);
        }
        track_->setText(QString::number(t.current));
        total_->setText(QString::number(t.total));
        show_counts(t.total > 0);
    }
    elapsed_min_ = t.minutes;
    elapsed_->setText(time_text(elapsed_min_, t.seconds));
    if (t.format != last_format_) show_format(t.format);
}

void now_playing::show_format(uint8_t format) {
    // A code past the table, such as 6, gives an empty text and so hides the badge instead of
    // reading beyond the array.
    const bool known = format < sizeof format_names / sizeof format_names[0];
    format_->setText(QString::fromLatin1(known ? format_names[format] : ""));
    obj_set_hidden(format_, format_->text().isEmpty());
    last_format_ = format;
}

void now_playing::show_position(const media_position& p) {
    // A roll from second 59 to 0 adds a minute only if no track status has changed it since the
    // last frame. With 3 minutes at second 59, minute_carry_ is 3; at second 0 it still equals
    // elapsed_min_, which becomes 4. Had a status already brought 4, the two would differ and
    // nothing would be added twice.
    if (p.seconds == 0 && last_second_ == second_roll && minute_carry_ == elapsed_min_)
        ++elapsed_min_;
    // Stored after the test, which needs the values of the previous frame.
    minute_carry_ = elapsed_min_;
    last_second_ = p.seconds;
    const int total = p.total_seconds + p.total_minutes * 60;
    // A total of 0 would divide by zero, so the bar then keeps its value. At 1:30 of 3:00 this
    // gives 90 * 100 / 180 = 50.
    if (total != 0) progress_->set_value((p.seconds + elapsed_min_ * 60) * 100 / total);
    duration_->setText(time_text(p.total_minutes, p.total_seconds));
}

bool now_playing::set_playing(bool playing) {
    // A repeated state ends here, so the disc is not started or stopped again by each status that
    // reports the same thing.
    if (playing == playing_) return false;
    playing_ = playing;
    play_->set_image(playing ? pause_image : play_image);
    if (playing)
        disc_->start();
    else
        disc_->stop();
    return true;
}

void now_playing::reset() {
    track_->clear();
    total_->clear();
    show_counts(false);
    elapsed_->setText(time_text(0, 0));
    duration_->setText(time_text(0, 0));
    progress_->set_value(0);
}

} // namespace vk
