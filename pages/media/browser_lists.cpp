/*
 * Shows the folders and files of a walk as two lists, one visible at a time, and keeps them in
 * step with the playing file. file_found puts each result into the store first and then into the
 * lists, so a row number is also the index in the store. Touching a list or using the column
 * buttons sets browsing_, which holds back the jump to a playing file the walk comes upon until
 * browse_timer_ runs out. Taps and the refresh icon act only while hooks_.usable() holds, and a
 * chosen file waits in pending_play_id_ for play_timer_.
 */
#include "pages/media/browser_lists.h"

#include <QEvent>

#include "pages/media/spin_icon.h"
#include "ui/base/box.h"
#include "ui/base/elided_label.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/panel_stack.h"
#include "ui/base/theme.h"
#include "ui/widgets/text_list.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t header_bg = 0x5BD7;
constexpr uint16_t lists_bg = 0x2104;
constexpr int header_height = 58;
constexpr int header_gap = 5;
constexpr int counter_line_width = 32;
constexpr int refresh_width = 54;
constexpr int full_turn = 3600;
const char* const refresh_image = "res/media/png_icon_refresh.png";

QLabel* small_label(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setFont(font_14());
    label->setAlignment(Qt::AlignCenter);
    set_text_color(label, theme::white);
    return label;
}

} // namespace

browser_lists::browser_lists(QWidget* parent, timer_clock& clock, hooks h)
    : QWidget(parent), hooks_(std::move(h)), spin_angle_(spin_icon::rest_angle),
      play_timer_(clock, [this] { hooks_.play_file(pending_play_id_); }),
      browse_timer_(clock, [this] { browse_over(); }), spin_timer_(clock, [this] { spin_tick(); }) {
    box(this).column(0);
    build_header();
    build_lists();
}

void browser_lists::build_header() {
    auto* header = new QWidget(this);
    box(header)
        .size(pct(100), header_height)
        .pad(2)
        .radius(6)
        .bg(header_bg)
        .row(header_gap, flex_align::start, flex_align::center);
    // A long file or folder name ends in "…" and shows whole on hover.
    path_ = new elided_label(QStringLiteral("/"), header);
    path_->setFont(font_24());
    set_text_color(path_, theme::white);
    box(path_).size(grow(), content);

    counter_ = new QWidget(header);
    box(counter_).size(content, content).column(0, flex_align::center, flex_align::center);
    found_ = small_label(counter_);
    box(new QWidget(counter_)).size(counter_line_width, 1).bg(theme::white);
    total_ = small_label(counter_);
    obj_set_hidden(counter_, true);

    refresh_ = new spin_icon(refresh_image, header);
    box(refresh_).size(refresh_width, pct(100));
    connect(refresh_, &spin_icon::clicked, this, [this] {
        if (hooks_.usable()) hooks_.refresh();
    });
}

text_list* browser_lists::make_list(QWidget* parent) {
    auto* list = new text_list(parent);
    list->setFont(font_24());
    list->set_row_height(row_height);
    set_text_color(list, theme::white);
    // Lets eventFilter see the list's mouse events, which keep browsing_ set.
    list->installEventFilter(this);
    return list;
}

void browser_lists::build_lists() {
    lists_ = panel_stack_create(this);
    box(lists_).size(pct(100), grow()).bg(lists_bg);
    folders_ = make_list(lists_);
    files_ = make_list(lists_);
    panel_stack_add(lists_, folders_);
    panel_stack_add(lists_, files_);
    obj_set_hidden(files_, true);
    connect(folders_, &text_list::tapped, this, [this](int index, text_list_entry*) {
        if (hooks_.usable()) folder_chosen(index);
    });
    connect(files_, &text_list::tapped, this, [this](int, text_list_entry* item) {
        if (hooks_.usable()) file_chosen(static_cast<uint32_t>(item->data));
    });
}

// Any press, drag or release on a list counts as browsing (a list sees moves
// only while pressed).
bool browser_lists::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((watched == folders_ || watched == files_) &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseMove ||
         t == QEvent::MouseButtonRelease))
        touched();
    // The event is only observed; returning true would keep it from the list, and taps and drags
    // would stop working.
    return false;
}

void browser_lists::touched() {
    browsing_ = true;
    // Each touch starts the wait afresh, so the return to the playing file is counted from the
    // last one.
    browse_timer_.start(browse_ms, false);
}

void browser_lists::browse_over() {
    browsing_ = false;
    select_playing_file();
}

// playing_id_ survives the reset, so file_found can still pick out the playing file when the next
// walk reaches it.
void browser_lists::reset() {
    store_.clear();
    folders_->clear();
    files_->clear();
    show_files(false);
    path_->setText(QStringLiteral("/"));
    set_found(0);
    set_total(0);
}

void browser_lists::set_found(int count) {
    found_->setText(QString::number(count));
}

void browser_lists::set_total(int total) {
    total_->setText(QString::number(total));
}

void browser_lists::walk_started() {
    obj_set_hidden(counter_, false);
    spin_timer_.start(spin_ms, true);
}

void browser_lists::walk_ended() {
    obj_set_hidden(counter_, true);
    spin_timer_.stop();
    spin_angle_ = spin_icon::rest_angle;
    refresh_->set_angle(spin_angle_);
}

void browser_lists::spin_tick() {
    // Angles are in tenths of a degree: a step of 150 is 15 degrees, so a turn takes 24 ticks of
    // 80 ms, about 1.9 s.
    spin_angle_ = (spin_angle_ + spin_step) % full_turn;
    refresh_->set_angle(spin_angle_);
}

// Files must arrive folder by folder, since each one goes into the folder added last. An empty
// store opens a folder even when first is false, so last is never -1.
void browser_lists::file_found(const char* folder, const char* name, uint32_t id, bool first) {
    if (first || store_.count() == 0) {
        store_.add_folder(stored_name(folder));
        folders_->add(-1, std::string());
    }
    const int last = store_.count() - 1;
    const int k = store_.add_file(id, stored_name(name));
    const stored_folder& f = store_.folder(last);
    // The row text is made from the folder's contents, which have just grown, so it is set again
    // for each file.
    folders_->set_text(last, folder_row_text(f, text_list::text_bytes));
    if (folders_->selected() == last) {
        // files_ holds the rows of the selected folder only, so a file of another folder stays in
        // the store until fill_files lists it. The id travels as the row's data and is cast back
        // to uint32_t when tapped.
        const int row = files_->add(-1, file_row_text(k, f.files.back()), static_cast<int32_t>(id));
        if (id != playing_id_) return;
        files_->select(row);
        if (!browsing_) files_->scroll_to(row);
    } else if (id == playing_id_ && !browsing_) {
        // The playing file lies in a folder not selected yet. fill_files reads the store, which
        // already holds this file, and so lists and selects it.
        folders_->select(last);
        fill_files(last);
        show_files(true);
        path_->setText(QString::fromStdString(f.name));
    }
}

void browser_lists::set_playing_id(uint32_t id) {
    // Position reports repeat the same id; without this return each one would pull the lists back
    // to the playing file. A changed id moves them even while the user is browsing.
    if (id == playing_id_) return;
    playing_id_ = id;
    select_playing_file();
}

void browser_lists::select_playing_file() {
    const folder_store::place at = store_.find(playing_id_);
    // The walk may not have reached the playing file yet; the lists then stay as they are.
    if (!at.found()) return;
    // With the folder already selected, files_ has its rows and only the selection moves;
    // otherwise the rows must be replaced before scroll_to uses at.file.
    if (at.folder == folders_->selected()) {
        files_->select(at.file);
    } else {
        folders_->select(at.folder);
        fill_files(at.folder);
        path_->setText(QString::fromStdString(store_.folder(at.folder).name));
    }
    if (!files_shown()) show_files(true);
    files_->scroll_to(at.file);
}

void browser_lists::folder_chosen(int index) {
    if (index < 0 || index >= store_.count()) return;
    fill_files(index);
    show_files(true);
    path_->setText(QString::fromStdString(store_.folder(index).name));
}

void browser_lists::fill_files(int folder) {
    files_->clear();
    const std::vector<stored_file>& files = store_.folder(folder).files;
    // -1 stands for a folder without the playing file, in which nothing is selected.
    int playing = -1;
    for (size_t k = 0; k < files.size(); ++k) {
        files_->add(-1, file_row_text(static_cast<int>(k), files[k]),
                    static_cast<int32_t>(files[k].id));
        if (files[k].id == playing_id_) playing = static_cast<int>(k);
    }
    if (playing < 0) return;
    files_->select(playing);
    files_->scroll_to(playing);
}

void browser_lists::file_chosen(uint32_t id) {
    // The timer callback reads this id only when it fires: after a tap on file 7 and one on file 9
    // 400 ms later, only 9 plays, 1400 ms after the first tap.
    pending_play_id_ = id;
    play_timer_.start(play_delay_ms, false);
}

bool browser_lists::files_shown() const {
    return !obj_has_hidden(files_);
}

void browser_lists::show_files(bool on) {
    panel_stack_show(lists_, on ? static_cast<QWidget*>(files_) : folders_);
}

text_list* browser_lists::visible_list() const {
    return files_shown() ? files_ : folders_;
}

void browser_lists::leave_folder() {
    // Leaving a folder counts as browsing too, so the folder list is shown for a while and then
    // gives way to the playing file.
    touched();
    show_files(false);
    path_->setText(QStringLiteral("/"));
    folders_->scroll_to(folders_->selected());
}

void browser_lists::page_up() {
    touched();
    visible_list()->page_up();
}

void browser_lists::page_down() {
    touched();
    visible_list()->page_down();
}

} // namespace vk
