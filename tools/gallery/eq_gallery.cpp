/*
 * Builds two 1280 x 800 pages of equalizer widgets. The first mixes band graphs, a long list,
 * value cells and band tabs in various states; the second draws one graph for each pairing of
 * filter slope and family. Both functions show their page and return one chosen graph, which stays
 * owned by its Qt parent, so the caller must not delete it.
 */
#include "eq_gallery.h"

#include <QLabel>
#include <algorithm>
#include <string>

#include "model/filter_table.h"
#include "model/translation.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/text_list.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

// The three arrays run in parallel: index i in each describes the same band.
struct band_set {
    double freq[4];
    double gain[4];
    double q[4];
};

// The pages' start: four bands, the filters at 23 Hz and 16 kHz.
eq_graph* make_graph(QWidget* parent, QRect at, const band_set& bands) {
    auto* g = new eq_graph(parent);
    box(g).size(at.width(), at.height());
    g->move(at.topLeft());
    g->add_hpf(23, 8);
    g->add_lpf(16000, 9);
    for (int i = 0; i < 4; ++i)
        g->add_band(bands.freq[i], bands.gain[i], bands.q[i]);
    // Called once, after both filters and all four bands have been added.
    g->flush();
    return g;
}

value_cell* make_cell(QWidget* parent, QRect at, const char* title, const char* value, bool checked,
                      bool badge) {
    auto* c = new value_cell(parent);
    c->setGeometry(at);
    c->set_title(title);
    c->set_value(value);
    c->set_value_font(font_24());
    c->setChecked(checked);
    c->set_badge(badge);
    return c;
}

band_tab* make_tab(QWidget* parent, QRect at, const char* title,
                   std::initializer_list<const char*> lines, bool checked, int line) {
    auto* t = new band_tab(parent);
    t->setGeometry(at);
    set_text_color(t, 0xFFFF);
    t->set_title(tr(title));
    int i = 0;
    for (const char* l : lines)
        t->set_line(i++, tr(l));
    t->setChecked(checked);
    t->select_line(line);
    return t;
}

} // namespace

eq_graph* build_eq_gallery(QWidget* surface) {
    auto* page = new QWidget(surface);
    box(page).size(1280, 800).bg(theme::channel_page_bg);

    make_graph(page, {10, 10, 900, 300},
               {{50, 223.607, 1000, 4472.136}, {6.5, -9.5, 3.0, -12.0}, {1, 1, 1, 1}});
    // The held band sits low on the right, so its tooltip turns left and up.
    eq_graph* held = make_graph(
        page, {10, 320, 900, 300},
        {{50, 223.607, 12345, 4472.136}, {12.0, -9.5, -11.5, 3.0}, {0.6, 28.08, 0.76, 1}});

    auto* list = new text_list(page);
    box(list).size(350, 300).bg(theme::strip_bg);
    list->move(920, 10);
    list->setFont(font_24());
    set_text_color(list, 0xFFFF);
    // 300 px at 40 px a row makes 7.5 rows, so the list cannot show whole rows only.
    list->set_row_height(40);
    // Every third entry is Chinese, so both scripts appear among the visible rows.
    for (int i = 1; i <= 30; ++i)
        list->add(-1, (i % 3 == 0 ? "第" + std::to_string(i) + "首 - 一首很长的歌名.mp3"
                                  : "Track " + std::to_string(i) + " - Wide Name WWW.wav"));
    list->page_down(); // row 8 shows only its lower half
    list->select(9);

    make_cell(page, {920, 320, 170, 90}, "Freq", "12.3kHz", false, false);
    make_cell(page, {1100, 320, 170, 90}, "Gain", "-12.0dB", true, true);
    make_tab(page, {920, 420, 110, 200}, "高通", {"20.0kHz", "巴特沃斯", "48dB"}, false, 0);
    make_tab(page, {1040, 420, 110, 200}, "3", {"12.3kHz", "-11.5dB", "0.76"}, true, 1);
    make_tab(page, {1160, 420, 110, 200}, "低通", {"19.7Hz", "林克-瑞尔", "24dB"}, true, -1);

    const char* titles[] = {
        "Threshold", "Attack", "Release", "Ratio", "A title longer than 23 bytes", "Gain", "Knee"};
    const char* values[] = {"-60.0dB", "200ms", "5000ms", "1 : 20.0", "value", "+12.0dB", "-∞"};
    // Titles and values pair up by index, and both arrays must keep 7 entries. The last cell
    // starts at x 1090 and ends at 1260, inside the page.
    for (int i = 0; i < 7; ++i)
        make_cell(page, {10 + i * 180, 640, 170, 150}, titles[i], values[i], i == 2, i == 5);
    page->show();
    return held;
}

eq_graph* build_filter_gallery(QWidget* surface) {
    auto* page = new QWidget(surface);
    box(page).size(1280, 800).bg(theme::channel_page_bg);
    eq_graph* held = nullptr;
    // Three columns and seven rows are the most that fit: the third column ends at x 1274 and the
    // seventh row at y 794.
    for (int row = 0; row < filter_rows; ++row) {
        for (int family = 0; family < filter_families; ++family) {
            auto* g = new eq_graph(page);
            g->setFont(font_14());
            box(g).size(418, 110);
            g->move(8 + family * 424, 6 + row * 113);
            // The first index of codes picks the filter kind, 0 for high-pass and 1 for low-pass;
            // the second is the family.
            g->add_hpf(100, filter_row_at(row).codes[0][family]);
            g->add_lpf(5000, filter_row_at(row).codes[1][family]);
            g->flush();
            // The third graph of the first column is returned; with fewer than three rows the
            // result would stay null.
            if (row == 2 && family == 0) held = g;
            auto* name = new QLabel(g);
            name->setFont(font_14());
            set_text_color(name, 0xFFFF);
            std::string text = tr(filter_family_name(family));
            // Line breaks in the translated name are removed to keep the label on one line.
            text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
            name->setText(QString::fromStdString(text + "  " + filter_row_at(row).slope));
            // Top right inside the plot (the graph lays itself out when shown).
            name->setGeometry(0, 10, 418 - 16, 20);
            // The label is a child of the graph and 402 px wide from its left edge, so the text
            // ends 16 px short of the right edge.
            name->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
    page->show();
    return held;
}

} // namespace vk
