/*
 * Builds a modal list of wireless networks with a password field, and reports the choice through a
 * callback. The owner shows it with open() and supplies scanned names through add_networks(); the
 * refresh button empties the list and asks for another scan. Confirming passes the checked name
 * and the password on, then closes. entries_ and group_ describe the same buttons, so clear_list()
 * drops both together and add_networks() makes the group again when needed.
 */
#include "pages/settings/ssid_picker.h"

#include <QScrollArea>
#include <QScrollBar>

#include "pages/settings/field_row.h"
#include "pages/settings/network_value.h"
#include "ui/base/box.h"
#include "ui/base/cover.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t cover_opa = 204;
constexpr int panel_pad = 16;
constexpr int panel_radius = 8;
constexpr int panel_gap = 8;
constexpr uint16_t list_border = rgb565_of(0x666666); // white at opacity 102 over the black box
constexpr int entry_pad = 8;
constexpr uint16_t entry_checked = 0x0580;
constexpr int refresh_min_width = 64;
constexpr int refresh_height = 40;
constexpr int button_min_width = 80;

QWidget* plain_row(QWidget* parent, flex_align main = flex_align::start) {
    auto* row = new QWidget(parent);
    box(row).size(pct(100), content).row(panel_gap, main, flex_align::center);
    return row;
}

label_button* sized_button(QWidget* row, const char* text, int min_width) {
    label_button* b = label_button_default(row, ui_tr(text));
    b->set_min_width(min_width);
    return b;
}

} // namespace

ssid_picker::ssid_picker(QWidget* page, std::function<void()> refresh, confirm_fn confirm)
    : refresh_fn_(std::move(refresh)), confirm_fn_(std::move(confirm)) {
    cover_ = new cover(page, theme::black, cover_opa);
    box(cover_).column(0, flex_align::center, flex_align::center);
    // A click beside the box counts as cancelling: the picker closes and nothing is confirmed.
    cover_->set_on_click([this] { close(); });
    panel_ = new QWidget(cover_);
    box(panel_).size(pct(50), pct(80)).pad(panel_pad).bg(theme::black).radius(panel_radius);
    box(panel_).column(panel_gap);
    // A click on the box is not a click on the cover around it.
    panel_->setAttribute(Qt::WA_NoMousePropagation);
    cover_->set_glow(panel_, theme::green, panel_radius);
    build_head();
    build_list();
    password_ = field_row_add(panel_, "密码:", network_row, text_field::kind::secret);
    // Only text that network_value_ok() accepts is put into the field; for other text this handler
    // does nothing.
    password_->set_on_entered([this](const std::string& text) {
        if (network_value_ok(text)) password_->set_value(text);
    });
    build_buttons();
}

ssid_picker::~ssid_picker() = default;

void ssid_picker::build_head() {
    QWidget* head = plain_row(panel_);
    auto* title = new QLabel(ui_tr("WIFI列表:"), head);
    set_text_color(title, theme::white);
    box(new QWidget(head)).size(grow(), 1);
    refresh_ = sized_button(head, "刷新", refresh_min_width);
    box(refresh_).height(refresh_height);
    QObject::connect(refresh_, &label_button::clicked, [this] {
        // The old entries go before the new scan is asked for, because add_networks() only
        // appends: a network found by both scans would otherwise be listed twice.
        clear_list();
        if (refresh_fn_) refresh_fn_();
    });
}

void ssid_picker::build_list() {
    auto* frame = new QWidget(panel_);
    box(frame).size(pct(100), grow()).column();
    box(frame).border(1, list_border);
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area stretch rows_ to its own width, which the entries then fill with their
    // 100 %.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    box(scroll).size(pct(100), grow());
    rows_ = new QWidget;
    box(rows_).column(2);
    // The scroll area takes ownership of rows_, which was created without a parent.
    scroll->setWidget(rows_);
    // Has to come after setWidget(), which turns the background filling on; with it off the black
    // box shows through.
    rows_->setAutoFillBackground(false);
}

void ssid_picker::build_buttons() {
    QWidget* row = plain_row(panel_, flex_align::space_evenly);
    // The helper calls this for each button and says which one it wants. It hands both back by
    // role, so the code below does not depend on their order in the row.
    const decision_buttons d = decision_buttons_add(row, [](QWidget* r, bool cancel) {
        return sized_button(r, cancel ? "取消" : "确认", button_min_width);
    });
    cancel_ = d.cancel;
    confirm_ = d.action;
    QObject::connect(cancel_, &label_button::clicked, [this] { close(); });
    QObject::connect(confirm_, &label_button::clicked, [this] { confirmed(); });
}

// Neither scans nor clears: entries from an earlier opening are still listed.
void ssid_picker::open() {
    cover_->show_in_front();
}

void ssid_picker::close() {
    password_->clear_value();
    obj_set_hidden(cover_, true);
}

bool ssid_picker::is_open() const {
    return cover_->isVisible();
}

void ssid_picker::clear_list() {
    // The group goes first, so that it never holds buttons already deleted. An entry destroyed
    // elsewhere has left a null QPointer, and deleting null does nothing.
    group_.reset();
    for (const QPointer<label_button>& e : entries_)
        delete e.data();
    entries_.clear();
}

void ssid_picker::add_networks(const std::vector<std::string>& names) {
    // Further calls add to the same group, so at most one network is checked even when the names
    // arrive in several batches.
    if (!group_) group_ = std::make_unique<radio_group>();
    for (const std::string& name : names) {
        auto* entry = new label_button(rows_);
        entry->label()->setTextFormat(Qt::PlainText); // names from the air, never markup
        entry->set_text(QString::fromStdString(name));
        entry->setCheckable(true);
        entry->set_colors(theme::strip_bg, theme::strip_bg, entry_checked);
        set_text_color(entry, theme::white);
        entry->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box(entry).size(pct(100), content).pad(entry_pad);
        group_->add(entry);
        entries_.emplace_back(entry);
    }
}

// The checked network, if any, goes to the page with the password; the
// picker closes either way.
void ssid_picker::confirmed() {
    // There is no group before the first names arrive or after a refresh; that counts as nothing
    // checked.
    QWidget* checked = group_ ? group_->checked() : nullptr;
    if (checked != nullptr) {
        // The cast holds because add_networks() puts nothing but label_buttons into the group.
        const std::string name = static_cast<label_button*>(checked)->text().toStdString();
        // A refused name ends here without close(): nothing is confirmed, and the picker stays
        // open with its password so that another network can be chosen.
        if (!network_value_ok(name)) return;
        // Must run before close(), which clears the password.
        if (confirm_fn_) confirm_fn_(name, password_->value());
    }
    close();
}

} // namespace vk
