/*
 * Builds the two halves of the network view and ties them to the mixer's admin channel. Entering
 * asks for the settings; the answers come back key by key through take_answer(), which hands each
 * to the part that shows it and then refreshes the view. Edits stay in the widgets until an OK
 * button or the picker sends them through send(), and the outcome arrives separately in
 * settings_result(). The selected mode option decides which of the two stacked wireless views is
 * visible, and refresh_states() is where that choice is applied.
 */
#include "pages/settings/network_page.h"

#include "base/utf8_text.h"
#include "model/admin_messages.h"
#include "model/kv_reader.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "pages/settings/address_block.h"
#include "pages/settings/field_row.h"
#include "pages/settings/network_value.h"
#include "pages/settings/ssid_picker.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/elided_label.h"
#include "ui/base/image_icon.h"
#include "ui/base/panel_stack.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"
#include "ui/shell/message_box.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_field.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int panel_pad_x = 32;
constexpr int panel_pad_y = 16;
constexpr int panel_gap = 8;
constexpr int mode_gap = 24;
constexpr int ok_min_width = 120;
constexpr int icon_box_pad = 4;
constexpr int icon_box_pad_x = 24;
constexpr uint16_t info_color = 0xA514;
constexpr char icon_up[] = "res/setting/png_icon_wifi_conn.png";
constexpr char icon_down[] = "res/setting/png_icon_wifi_disconn.png";

// Names and addresses come from the mixer and may be long: shortened with
// "…" at the page's edge, whole on hover.
QLabel* plain_label(QWidget* parent, const QString& text, uint16_t color) {
    auto* label = new elided_label(text, parent);
    // A label left on Qt's automatic format would render a network name that looks like HTML as
    // markup; plain text shows it literally.
    label->setTextFormat(Qt::PlainText);
    set_text_color(label, color);
    return label;
}

label_button* ok_button(QWidget* parent) {
    label_button* ok = label_button_default(parent, ui_tr("确认"));
    ok->set_min_width(ok_min_width);
    return ok;
}

// A row holding only the OK button, at the right.
label_button* ok_row(QWidget* panel) {
    auto* row = new QWidget(panel);
    box(row).size(pct(100), content).row(0, flex_align::end);
    return ok_button(row);
}

} // namespace

network_view::network_view(page_services& s, QWidget* host) : page_view(s, host) {
    box(this).pad(4).bg(theme::strip_bg).column(2);
    auto* main = new QWidget(this);
    box(main).size(pct(100), grow()).row();
    build_wired(main);
    box(new QWidget(main)).size(1, pct(100)).bg(palette::grey);
    build_wireless(main);
    // The picker reaches the mixer only through these two callbacks: one asks for a scan, the
    // other sends the chosen network and its key. Names found by the scan come back through
    // network_list below.
    picker_ = std::make_unique<ssid_picker>(
        this, [this] { services().engine.admin().network_scan(); },
        [this](const std::string& ssid, const std::string& key) { join_network(ssid, key); });
    // The first refresh needs both address blocks and the view stack, so it follows both build
    // calls. The listeners come last because their handlers use the picker and the blocks without
    // null checks.
    refresh_states();
    listen(events().network_key,
           [this](const std::string& key, const std::string& value) { take_answer(key, value); });
    listen(events().network_list,
           [this](const std::vector<std::string>& names) { add_networks(names); });
    listen(events().network_result, [this](const std::string& text) { settings_result(text); });
}

// Defined here, where address_block and ssid_picker are complete types: the unique_ptr members
// cannot destroy types that are only forward-declared, as they are in the header.
network_view::~network_view() = default;

QWidget* network_view::make_panel(QWidget* row, const char* heading) {
    auto* panel = new QWidget(row);
    box(panel).size(grow(), pct(100)).column(panel_gap);
    panel->setContentsMargins(panel_pad_x, panel_pad_y, panel_pad_x, panel_pad_y);
    QLabel* title = plain_label(panel, ui_tr(heading), theme::white);
    title->setFont(font_24());
    title->setAlignment(Qt::AlignCenter);
    box(title).size(pct(100), content);
    return panel;
}

void network_view::build_wired(QWidget* row) {
    QWidget* panel = make_panel(row, "有线网线");
    // The callback must not run during construction: refresh_states() also uses station_ and
    // views_, which build_wireless() creates later.
    wired_ = std::make_unique<address_block>(panel, "ETH_", [this] { refresh_states(); });
    wired_ok_ = ok_row(panel);
    QObject::connect(wired_ok_, &label_button::clicked, this, [this] { send_wired(); });
}

void network_view::build_wireless(QWidget* row) {
    QWidget* panel = make_panel(row, "无线网络");
    build_mode_row(panel);
    views_ = panel_stack_create(panel);
    box(views_).size(pct(100), grow());
    build_ap_view();
    build_station_view();
}

void network_view::build_mode_row(QWidget* panel) {
    auto* row = new QWidget(panel);
    box(row).size(pct(100), content).row(mode_gap, flex_align::start, flex_align::center);
    ap_option_ = new check_box(row, ui_tr("接入点模式"), check_box::shape::round);
    station_option_ = new check_box(row, ui_tr("客户端模式"), check_box::shape::round);
    for (check_box* option : {ap_option_, station_option_}) {
        set_text_color(option, theme::white);
        modes_.add(option);
    }
    // Selected before the handler is set, so this first choice cannot call refresh_states() while
    // the station block and the view stack are still null.
    modes_.select(ap_option_);
    modes_.set_handler([this](radio_group&, QWidget*) { refresh_states(); });
    // An empty growing widget takes the spare width and pushes the connection icon to the right
    // edge.
    box(new QWidget(row)).size(grow(), 1);
    wifi_state_ = new QWidget(row);
    box(wifi_state_).size(content, content).row();
    pressable_look(wifi_state_);
    wifi_state_->setContentsMargins(icon_box_pad_x, icon_box_pad, icon_box_pad_x, icon_box_pad);
    wifi_icon_ = new image_icon(wifi_state_, icon_down, theme::red);
    on_click(wifi_state_, [this] { picker_->open(); });
}

void network_view::build_ap_view() {
    ap_view_ = new QWidget;
    panel_stack_add(views_, ap_view_);
    box(ap_view_).column(panel_gap);
    ap_name_ = field_row_add(ap_view_, "WIFI名称:", network_row);
    ap_key_ = field_row_add(ap_view_, "WIFI密码:", network_row, text_field::kind::secret);
    for (text_field* field : {ap_name_, ap_key_}) {
        // Each field checks its own text on entry; one that is too long brings up the message box
        // and leaves the old value standing.
        field->set_on_entered([field](const std::string& text) {
            if (network_value_ok(text)) field->set_value(text);
        });
    }
    auto* row = new QWidget(ap_view_);
    box(row).size(pct(100), content).row(panel_gap * 2, flex_align::start, flex_align::center);
    ap_ok_ = ok_button(row);
    QObject::connect(ap_ok_, &label_button::clicked, this, [this] { send_ap(); });
    auto* info = new QWidget(row);
    box(info).size(grow(), content).column(4);
    // Only the caption shows until the mixer answers; take_wireless_answer() then rewrites caption
    // and value together, so the caption text must stay the same in both places.
    ap_address_ = plain_label(info, ui_tr("热点IP:") + QLatin1Char(' '), info_color);
    ap_url_ = plain_label(info, ui_tr("网址:") + QLatin1Char(' '), info_color);
    for (QLabel* label : {ap_address_, ap_url_})
        box(label).size(pct(100), content);
}

void network_view::build_station_view() {
    station_view_ = new QWidget;
    panel_stack_add(views_, station_view_);
    box(station_view_).column(panel_gap);
    auto* row = new QWidget(station_view_);
    // Uses the padding, gap and caption width of network_row, the same measures the access-point
    // fields are given, so the captions line up in both views.
    box(row)
        .size(pct(100), content)
        .pad(network_row.pad)
        .row(network_row.gap, flex_align::start, flex_align::center);
    QLabel* caption = plain_label(row, ui_tr("WIFI名称:"), theme::white);
    box(caption).size(network_row.caption_width, content);
    // A label, not a field: the name changes only when the mixer reports STA_SSID or when a join
    // command has gone out.
    station_ssid_ = plain_label(row, QString(), theme::white);
    box(station_ssid_).size(grow(), content).pad(4);
    station_ =
        std::make_unique<address_block>(station_view_, "WIFI_", [this] { refresh_states(); });
    station_ok_ = ok_row(station_view_);
    QObject::connect(station_ok_, &label_button::clicked, this, [this] { send_station(); });
}

void network_view::enter() {
    picker_->close();
    // Only sends the question; the widgets keep their present contents until the answers arrive
    // through take_answer().
    services().engine.admin().network_query();
    refresh_states();
}

void network_view::leave() {
    picker_->close();
    ap_key_->clear_value();
}

void network_view::refresh_states() {
    wired_->refresh();
    station_->refresh();
    const bool station_mode = modes_.checked() == station_option_;
    panel_stack_show(views_, station_mode ? station_view_ : ap_view_);
    // The icon opens the picker, so scanning and joining are offered only in station mode.
    obj_set_hidden(wifi_state_, !station_mode);
}

void network_view::take_answer(const std::string& key, const std::string& value) {
    // The first part that takes the key ends the search. The order matters for WIFI_MODE and
    // WIFI_STATE: they begin with the "WIFI_" given to the station's block, and are taken before
    // that block is asked. The refresh afterwards is needed because WIFI_MODE may have changed the
    // selected option.
    if (!wired_->take_answer(key, value) && !take_wireless_answer(key, value))
        station_->take_answer(key, value);
    refresh_states();
}

// The wireless keys besides the station's addresses; false for any other key.
bool network_view::take_wireless_answer(const std::string& key, const std::string& value) {
    // Any mode other than "sta" selects the access point, and any state other than "up" counts as
    // down. STA_KEY is reported as taken although its value is dropped, so it is not passed on to
    // the station's block. An empty DOMAIN leaves the caption without a URL.
    if (key == "WIFI_MODE")
        modes_.select(value == "sta" ? station_option_ : ap_option_);
    else if (key == "WIFI_STATE")
        set_wifi_up(value == "up");
    else if (key == "AP_SSID")
        ap_name_->set_value(value);
    else if (key == "AP_KEY")
        ap_key_->set_value(value);
    else if (key == "STA_SSID")
        station_ssid_->setText(QString::fromStdString(value));
    else if (key == "APIP")
        ap_address_->setText(ui_tr("热点IP:") + QLatin1Char(' ') + QString::fromStdString(value));
    else if (key == "DOMAIN")
        ap_url_->setText(ui_tr("网址:") + QLatin1Char(' ') +
                         (value.empty()
                              ? QString()
                              : QStringLiteral("http://%1/").arg(QString::fromStdString(value))));
    else
        return key == "STA_KEY"; // never kept
    return true;
}

void network_view::set_wifi_up(bool up) {
    wifi_icon_->set_source(up ? icon_up : icon_down);
    wifi_icon_->set_recolor(up ? theme::green : theme::red);
}

void network_view::add_networks(const std::vector<std::string>& names) {
    picker_->add_networks(names);
}

// The mixer answers a settings command with the keys it took and, from some
// firmware, a RESULT line; a RESULT other than OK is a refusal.
void network_view::settings_result(const std::string& text) {
    std::string result;
    // An answer without a RESULT line fails the first test and falls through to the success
    // message, as RESULT=OK does.
    if (kv_reader(text).find("RESULT", result) && result != "OK") {
        message_box_show(ui_tr("保存失败!"), theme::red);
        return;
    }
    message_box_show(ui_tr("保存成功!\n重启设备后生效!"), theme::green);
}

bool network_view::send(std::vector<kv_pair> pairs) {
    if (!services().table.edit_allowed()) return false; // offline: the message says so
    // True means only that the command was sent, not that the mixer accepted it; that is reported
    // through settings_result().
    return services().engine.admin().send_kv_text(pairs, kv_ending::line_end) ==
           kv_send_result::sent;
}

void network_view::send_wired() {
    send(wired_->kv_pairs());
}

void network_view::send_ap() {
    // The minimum counts characters: seven are refused, eight go out. The upper limit is in bytes
    // and was applied on entry. leave() empties this field, so until the mixer's answer or the
    // user fills it again, OK is refused here.
    if (utf8_length(ap_key_->value()) < ap_key_min) {
        message_box_show(ui_tr("密码至少要8个字符!"), theme::red);
        return;
    }
    send({{"WIFI_MODE", "ap"}, {"AP_SSID", ap_name_->value()}, {"AP_KEY", ap_key_->value()}});
}

void network_view::send_station() {
    // Sends the mode and the address settings only; the network's name and key travel in
    // join_network().
    std::vector<kv_pair> pairs{{"WIFI_MODE", "sta"}};
    for (kv_pair& pair : station_->kv_pairs())
        pairs.push_back(std::move(pair));
    send(std::move(pairs));
}

void network_view::join_network(const std::string& ssid, const std::string& key) {
    // The label changes only if the command went out, so a refused send leaves the former network
    // on show. The key is passed straight on and not stored in the view.
    if (send({{"WIFI_MODE", "sta"}, {"STA_SSID", ssid}, {"STA_KEY", key}}))
        station_ssid_->setText(QString::fromStdString(ssid));
}

} // namespace vk
