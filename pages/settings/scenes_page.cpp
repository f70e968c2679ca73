#include "pages/settings/scenes_page.h"

#include "model/name_slots.h"
#include "model/param_names.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "model/recall_preview.h"
#include "model/scene_file.h"
#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scene_desk.h"
#include "pages/settings/settings_env.h"
#include "ui/base/box.h"
#include "ui/base/text_entry.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int cell_height = 120;
constexpr int button_height = 64;
constexpr uint32_t notice_ms = 1500;

constexpr const char* button_texts[scene_button_count] = {"修改名称", "调用模式", "保存模式",
                                                          "导入", "导出"};

void hint(const char* text) {
    toast_show(ui_tr(text), theme::yellow, notice_ms);
}

} // namespace

scenes_view::scenes_view(page_services& s, QWidget* host, scene_desk& desk)
    : page_view(s, host), desk_(desk) {
    box(this).column(0, flex_align::center, flex_align::center);
    auto* column = new QWidget(this);
    box(column).size(pct(80), pct(74)).column(16);
    build_grid(column);
    build_buttons(column);
    for (QWidget* t : tiles_)
        group_.add(t);
    bindings().bind(id_current_mode, [this](uint16_t value) { current_mode_changed(value); });
    desk_.view = this;
}

// Three rows of six cells; the last two cells stay empty.
void scenes_view::build_grid(QWidget* column) {
    auto* grid = new QWidget(column);
    box(grid).size(pct(100), content).column(8);
    for (int r = 0; r < grid_rows; ++r) {
        auto* row = new QWidget(grid);
        box(row).size(pct(100), cell_height).row(8);
        for (int c = 0; c < grid_columns; ++c) {
            const int n = r * grid_columns + c + 1;
            if (n <= scene_count)
                build_cell(row, n);
            else
                box(new QWidget(row)).size(grow(), pct(100));
        }
    }
}

// The tile over the scene's number.
QWidget* scenes_view::build_cell(QWidget* row, int n) {
    auto* cell = new QWidget(row);
    box(cell).size(grow(), pct(100)).column(8);
    scene_tile* tile = new scene_tile(cell);
    box(tile).size(pct(100), grow());
    auto* number = new QLabel(QString::number(n), cell);
    number->setAlignment(Qt::AlignCenter);
    box(number).size(pct(100), content);
    set_text_color(number, theme::white);
    tiles_[static_cast<size_t>(n - 1)] = tile;
    numbers_[static_cast<size_t>(n - 1)] = number;
    return cell;
}

void scenes_view::build_buttons(QWidget* column) {
    auto* row = new QWidget(column);
    box(row).size(pct(100), button_height).row(16);
    for (int b = 0; b < scene_button_count; ++b) {
        auto* button = new label_button(row);
        button->set_colors(palette::blue_grey, palette::orange, palette::blue_grey);
        set_text_color(button, theme::white);
        box(button).size(grow(), pct(100));
        QObject::connect(button, &label_button::clicked, this,
                         [this, b] { pressed(static_cast<scene_button>(b)); });
        buttons_[static_cast<size_t>(b)] = button;
    }
}

void scenes_view::enter() {
    param_table& table = services().table;
    table.param_request(id_current_mode);
    current_mode_ = table.param_get(id_current_mode);
    choose_scene(current_mode_);
    for (int n = 1; n <= scene_count; ++n)
        show_name(n, services().names.mode_name_text(n));
    if (!desk_.calls.pending()) desk_.busy.clear_idle_message();
    for (int b = 0; b < scene_button_count; ++b)
        buttons_[static_cast<size_t>(b)]->set_text(ui_tr(button_texts[b]));
}

void scenes_view::mode_name(int mode, const char* text) {
    if (mode >= 1 && mode <= scene_count) show_name(mode, text);
}

void scenes_view::show_name(int n, const std::string& text) {
    tile(n)->setText(QString::fromStdString(text));
}

int scenes_view::chosen_scene() const {
    for (int n = 1; n <= scene_count; ++n)
        if (tile(n)->isChecked()) return n;
    return 0;
}

void scenes_view::choose_scene(int n) {
    if (n >= 1 && n <= scene_count) group_.select(tile(n));
}

// The answer to the read on entry repeats the mode already shown: only a mode
// that changed moves the choice, so a tile picked before the answer came stays.
void scenes_view::current_mode_changed(uint16_t mode) {
    if (mode == current_mode_) return;
    current_mode_ = mode;
    choose_scene(mode);
}

// Every button acts on the chosen scene.
void scenes_view::pressed(scene_button b) {
    const int n = chosen_scene();
    if (n == 0) return hint("请选择一个场景模式!");
    // Export only reads; everything else changes the mixer.
    if (b != scene_export && !services().table.edit_allowed()) return;
    switch (b) {
    case scene_rename:
        return rename(n);
    case scene_call:
        return call_pressed(n);
    case scene_save:
        if (!desk_.calls.start(mode_call_save::kind::save, n)) hint("请等待当前操作完成!");
        return;
    case scene_import:
        return desk_.files.import_to(n);
    case scene_export:
        return desk_.files.export_from(n);
    default:
        return;
    }
}

// The call reads the stored scene first and shows what it would change; the
// recall goes out when the user confirms, or at once when the user asks for
// it without the preview (while the read runs or after it failed). With the
// preview turned off in the system settings, and for the panel's scene keys,
// the call goes out at once.
void scenes_view::call_pressed(int n) {
    if (desk_.calls.pending()) return hint("请等待当前操作完成!");
    if (!preview_wanted()) return call(n);
    if (!desk_.files.transfer_idle()) return;
    open_preview(n);
}

bool scenes_view::preview_wanted() const {
    const settings_env& env = desk_.env;
    return !env.read_recall_preview || env.read_recall_preview();
}

void scenes_view::open_preview(int n) {
    scene_file_flow& files = desk_.files;
    recall_preview_actions actions;
    actions.confirm = [this, n] { call(n); };
    actions.direct = [this, n, &files] {
        files.cancel_preview();
        call(n);
    };
    actions.cancel = [&files] { files.cancel_preview(); };
    auto* panel =
        new recall_preview_panel(ui_surface(), n, services().names.mode_name_text(n), actions);
    preview_ = panel;
    const QPointer<recall_preview_panel> shown = panel;
    scene_file_flow::preview_read read;
    read.done = [this, shown](const scene_buffer& scene) {
        if (shown == nullptr) return;
        shown->show_preview(
            recall_preview_build(table_snapshot(services().table), scene.values,
                                 param_naming(services().table.channels(), &services().names)));
    };
    read.failed = [shown] {
        if (shown != nullptr) shown->show_failed();
    };
    files.read_for_preview(n, std::move(read));
}

void scenes_view::call(int n) {
    if (!services().table.edit_allowed()) return;
    if (!desk_.calls.start(mode_call_save::kind::call, n)) hint("请等待当前操作完成!");
}

void scenes_view::rename(int n) {
    if (desk_.calls.pending()) return hint("请等待当前操作完成!");
    const std::string current = services().names.mode_name_text(n);
    text_entry_open([this, n](QWidget*, int, uint8_t, const char* text) { renamed(n, text); },
                    nullptr, tile(n), -1, text_entry_outside_commits, current.c_str());
}

// The tile shows the name as stored: at most 31 bytes, cut between characters.
void scenes_view::renamed(int n, const std::string& text) {
    services().engine.mode_name_set(n, text);
    show_name(n, services().names.mode_name_text(n));
}

} // namespace vk
