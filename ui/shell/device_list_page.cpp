/*
 * Shows a modal page over the surface that lists the devices found and lets the user pick one or
 * go on without. device_list_open creates the page, or raises the open one, and starts the first
 * scan after a delay; the scan's callback fills the list. A click on a row checks it, and the
 * connect button hands the checked device to the hooks and closes the page. The open page and the
 * hooks are both reached through the current shell context, so without one nothing opens.
 */
#include "ui/shell/device_list_page.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "model/translation.h"
#include "ui/base/box.h"
#include "ui/base/call_later.h"
#include "ui/base/click.h"
#include "ui/base/colors.h"
#include "ui/base/glow.h"
#include "ui/base/input_gate.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t cover_opa = 204;
constexpr int panel_width_pct = 35;
constexpr int panel_pad = 16;
constexpr int panel_radius = 8;
constexpr int panel_gap = 8;
constexpr int header_pad = 8;
constexpr int list_height = 200;
// The list's 1-pixel border: the light grey of the palette at 40 % over black.
constexpr uint16_t list_border_color = rgb565_of(0x5A5A5A);
constexpr uint16_t button_color = palette::blue;
constexpr uint16_t button_pressed_color = rgb565_of(0x1A78C2);
constexpr int caption_margin = 4;
constexpr int min_caption_px = 12;

device_list_page* page_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->device_list.data() : nullptr;
}

device_list_hooks* hooks_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->device_hooks : nullptr;
}

// A caption wider than its button gets a smaller font, down to a floor, so
// that it fits with a margin on either side.
void fit_caption(QLabel* caption, int room) {
    QFont font = caption->font();
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size in use.
    int px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Shrinks a pixel at a time. The 64 wide refresh button leaves 64 - 2 * 4 = 56 for its text; a
    // translation still wider at 12 pixels stays at 12.
    while (px > min_caption_px && QFontMetrics(font).horizontalAdvance(caption->text()) > room) {
        font.setPixelSize(--px);
    }
    caption->setFont(font);
}

label_button* make_button(QWidget* parent, const char* text, int width, int height) {
    auto* button = new label_button(parent);
    button->set_text(QString::fromUtf8(vk::tr(text)));
    button->set_colors(button_color, button_pressed_color, button_color);
    set_text_color(button->label(), theme::white);
    box(button).size(width, height).pad(0).bg(theme::black, 0).border(0);
    // Comes after set_text, because the fit measures the label's present text.
    fit_caption(button->label(), width - 2 * caption_margin);
    return button;
}

QWidget* make_transparent_row(QWidget* parent, flex_align main_place, int pad) {
    auto* row = new QWidget(parent);
    box(row).width(pct(100)).height(content).pad(pad).row(0, main_place, flex_align::center);
    return row;
}

} // namespace

device_list_page::device_list_page(QWidget* surface) : QWidget(surface) {
    // The cover lies over the surface's other content and takes no place in its layout.
    obj_set_ignore_layout(this);
    box(this)
        .size(pct(100), pct(100))
        .bg(theme::black, cover_opa)
        .column(0, flex_align::center, flex_align::center);
    panel_ = new QWidget(this);
    box(panel_)
        .width(pct(panel_width_pct))
        .height(content)
        .pad(panel_pad)
        .bg(theme::black)
        .radius(panel_radius)
        .column(panel_gap);
    make_header();
    list_ = make_list();
    make_buttons();
    input_layer_add(this); // until a device is chosen, the pages behind take no keys
}

QWidget* device_list_page::make_header() {
    QWidget* header = make_transparent_row(panel_, flex_align::space_between, header_pad);
    auto* title = new QLabel(QString::fromUtf8(vk::tr("设备列表:")), header);
    set_text_color(title, theme::white);
    refresh_ = make_button(header, "刷新", 64, 32);
    on_click(refresh_, [this] { scan(); });
    return header;
}

QWidget* device_list_page::make_list() {
    // The frame draws the border; the scroll area inside it holds the rows.
    auto* frame = new QWidget(panel_);
    box(frame).width(pct(100)).height(list_height).border(1, list_border_color).column();
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the rows as wide as the viewport, so a row's width of 100 % follows the list.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->verticalScrollBar()->setStyleSheet(
        "QScrollBar:vertical{width:6px;background:transparent;margin:0}"
        "QScrollBar::handle:vertical{background:#808080;border-radius:3px;min-height:20px}"
        "QScrollBar::add-line,QScrollBar::sub-line{height:0}");
    box(scroll).width(pct(100)).height(grow(1));
    // Created without a parent: setWidget below makes the scroll area its owner.
    rows_ = new QWidget;
    box(rows_).column();
    scroll->setWidget(rows_);
    rows_->setAutoFillBackground(false); // setWidget turned it on
    return frame;
}

QWidget* device_list_page::make_buttons() {
    QWidget* row = make_transparent_row(panel_, flex_align::space_around, 0);
    connect_ = make_button(row, "连接", 80, 40);
    demo_ = make_button(row, "演示", 80, 40);
    on_click(connect_, [this] { connect_clicked(); });
    on_click(demo_, [this] { close_page(); });
    return row;
}

void device_list_page::paintEvent(QPaintEvent*) {
    // The panel's green glow, drawn on the cover around the panel.
    if (glow_.isNull() || glow_size_ != panel_->size() || glow_dpr_ != devicePixelRatioF()) {
        // The image is built again only when the panel's size or the screen's pixel ratio changes;
        // other repaints reuse it.
        glow_size_ = panel_->size();
        glow_dpr_ = devicePixelRatioF();
        glow_ = glow_image(glow_size_, panel_radius, color565(theme::green), glow_dpr_);
    }
    QPainter p(this);
    // The image reaches glow_reach beyond the panel on each side. With a reach of 10, a 300 by 200
    // panel at (100, 50) is drawn over from (90, 40) at 320 by 220.
    p.drawImage(QRectF(QPointF(panel_->pos()) - QPointF(glow_reach, glow_reach),
                       QSizeF(glow_size_) + QSizeF(2 * glow_reach, 2 * glow_reach)),
                glow_);
}

// Deletes the rows and empties the list together, so entries_ holds no pointer to a deleted row.
void device_list_page::clear_entries() {
    for (device_entry* entry : entries_)
        delete entry;
    entries_.clear();
}

void device_list_page::add_entries(const std::vector<discovered_device>& devices) {
    for (const discovered_device& device : devices) {
        auto* entry = new device_entry(rows_, device);
        on_click(entry, [this, entry] { entry_clicked(entry); });
        entry->show();
        entries_.push_back(entry);
    }
}

// A scan under way is left to finish and its list is not touched. Otherwise the old rows go first,
// even when there are no hooks to scan with.
void device_list_page::scan() {
    device_list_hooks* hooks = hooks_slot();
    if (scanning_) return;
    clear_entries();
    if (hooks == nullptr) return;
    QPointer<device_list_page> self(this);
    // The result goes into scanning_: true blocks further scans until the callback clears it,
    // false lets the refresh button try again. The callback may come after the page is gone, hence
    // the QPointer.
    scanning_ = hooks->device_list_scan([self](const std::vector<discovered_device>& devices) {
        if (self == nullptr) return;
        self->scanning_ = false;
        self->add_entries(devices);
    });
}

// Sets every row, so exactly the clicked one is checked; a second click on it does not uncheck it.
void device_list_page::entry_clicked(device_entry* clicked) {
    for (device_entry* entry : entries_)
        obj_set_checked(entry, entry == clicked);
}

// With no row checked this does nothing and the page stays open. The device is passed by reference
// from the row, which still exists during the call because close_page comes after it.
void device_list_page::connect_clicked() {
    for (device_entry* entry : entries_) {
        if (!obj_has_checked(entry)) continue;
        if (device_list_hooks* hooks = hooks_slot()) hooks->device_list_connect(entry->device());
        close_page();
        return;
    }
}

void device_list_page::close_page() {
    // Gone for the program at once; the widget follows from the event loop.
    shell_context* shell = shell_current();
    // Clearing the slot makes device_list_shown() false at once and lets device_list_open build a
    // new page before this one is deleted. The comparison keeps a page from clearing a slot that
    // holds another.
    if (shell != nullptr && shell->device_list == this) shell->device_list = nullptr;
    hide();
    // Deferred because this runs inside the click handler of one of the page's own buttons.
    deleteLater();
}

// The context stores the plain pointer, so the hooks must outlive their use or be replaced with
// null first. Without a context the call has no effect.
void device_list_set_hooks(device_list_hooks* hooks) {
    if (shell_context* shell = shell_current()) shell->device_hooks = hooks;
}

void device_list_open() {
    // Called on each request to open, also when the page is already up and is merely raised
    // without a new scan.
    if (device_list_hooks* hooks = hooks_slot()) hooks->device_list_opened();
    if (device_list_page* page = page_slot()) {
        ui_bring_to_front(page);
        return;
    }
    QWidget* surface = ui_surface();
    shell_context* shell = shell_current();
    if (surface == nullptr || shell == nullptr) return;
    auto* page = new device_list_page(surface);
    shell->device_list = page;
    page->show();
    ui_bring_to_front(page);
    // The page may be closed before the delay is over; the QPointer is then null and no scan
    // starts.
    QPointer<device_list_page> opened(page);
    call_later(
        [opened] {
            if (opened != nullptr) opened->scan();
        },
        device_list_first_scan_ms);
}

device_list_page* device_list_get() {
    return page_slot();
}

bool device_list_shown() {
    return page_slot() != nullptr;
}

} // namespace vk
