// Nothing covers what identifies a control: the program connected to a
// simulated mixer set up with the edge scene of the screenshots (long and
// Chinese names, linked pairs at the window's edges, limiters at both ends
// of their graph), in both languages. On every mixer page, with each value
// tile selected in turn (the edit icon on it), scrolled to both ends and
// offline, no marker, scroll arrow, badge or icon lies over a text.
#include <QPointer>
#include <sstream>

#include "layout_check.h"
#include "mixer_sim_support.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/home_page.h"
#include "pages/mixer/output_page.h"
#include "platform/surface_window.h"
#include "tools/mixer_shot/shot_scene.h"
#include "ui/base/edit_icon.h"
#include "ui/base/hscroll_area.h"
#include "ui/kit/arrow_scroll_row.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/view_switcher.h"
#include "ui/shell/offline_layer.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

// How long a view may take to settle before its overlaps count.
constexpr int settle_ms = 3000;

std::string lines(const std::vector<std::string>& found) {
    std::ostringstream out;
    for (const std::string& f : found)
        out << "  " << f << "\n";
    return out.str();
}

class layout_overlap_test : public test::mixer_sim_fixture,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        mixer_sim_fixture::SetUp();
        start({}, shot::shot_scene_commands(shot::scene::edges, GetParam()), GetParam());
    }

    // The window as it is once no mark covers a text, or as it is after
    // settle_ms: the overlaps then found fail the test.
    void expect_clear(const std::string& where) {
        std::vector<std::string> found;
        const bool clear = mixer_session::run_until(
            [&] {
                found = test::layout_overlaps(&session->window());
                return found.empty();
            },
            settle_ms);
        EXPECT_TRUE(clear) << GetParam() << ", " << where << ":\n" << lines(found);
    }

    void wait_for(const std::function<bool()>& ready, const std::string& what) {
        ASSERT_TRUE(mixer_session::run_until(ready, wait_ms)) << what;
    }

    // Each value tile and band tab of `page` shown in full, selected with a
    // click; checked while the edit icon sits on it.
    void check_each_tile(QWidget* page, const std::function<QWidget*()>& selected,
                         const std::string& where) {
        std::vector<QPointer<QWidget>> tiles;
        for (QWidget* w : page->findChildren<QWidget*>())
            if ((qobject_cast<value_cell*>(w) != nullptr ||
                 qobject_cast<band_tab*>(w) != nullptr) &&
                w->isVisible() && w->visibleRegion().contains(w->rect().center()))
                tiles.emplace_back(w);
        for (const QPointer<QWidget>& tile : tiles) {
            if (tile == nullptr || !tile->isVisible()) continue;
            mixer_session::click(tile);
            QWidget* icon = edit_icon_widget();
            if (selected() != tile || icon == nullptr || !icon->isVisible()) continue;
            const auto* cell = qobject_cast<value_cell*>(tile.data());
            const auto* tab = qobject_cast<band_tab*>(tile.data());
            expect_clear(where + ", " + (cell != nullptr ? cell->title() : tab->title()) +
                         " selected");
        }
    }

    void show_layer(int tab, int layer) {
        mixer_session::click(bar()->tab(tab));
        wait_for([&] { return layers() != nullptr && layers()->shown_layer() == layer; },
                 "layer shown");
    }
    void scroll_layer_to_end(int layer) {
        mixer_session::click(layers()->right_arrow());
        wait_for([&] { return !layers()->area(layer)->animating(); }, "layer scrolled");
    }

    template <typename View> View* show_channel(int page, int n) {
        ui_show_page(page, n);
        View* v = page_of<View>::view(mixer_session::page(page));
        EXPECT_NE(v, nullptr);
        return v;
    }
    // The channel page's overlay opened with `button`, once it shows.
    template <typename Overlay> Overlay* open_overlay(channel_page_view* page, QWidget* button) {
        mixer_session::click(button);
        Overlay* shown = nullptr;
        EXPECT_TRUE(mixer_session::run_until(
            [&] {
                shown = page_of<Overlay>::view(page->overlay()->switcher()->current_page);
                return shown != nullptr && shown->isVisible();
            },
            wait_ms));
        return shown;
    }
};

TEST_P(layout_overlap_test, no_mark_covers_a_text_on_the_mixer_pages) {
    mixer_session::click(bar()->tab(nav_tab_home));
    wait_for(
        [] {
            auto* home = page_of<home_view>::view(mixer_session::page(page_home));
            return ui_current_page_id() == page_home && home != nullptr &&
                   home->icons().shown_count() > 0;
        },
        "overview with its link icons");
    expect_clear("overview");

    const int layer_tabs[] = {nav_tab_layer1, nav_tab_layer2, nav_tab_layer3};
    for (int layer = 0; layer < layer_count; ++layer) {
        show_layer(layer_tabs[layer], layer);
        expect_clear("layer " + std::to_string(layer + 1));
        scroll_layer_to_end(layer);
        expect_clear("layer " + std::to_string(layer + 1) + " at its end");
    }

    auto* in = show_channel<input_view>(page_input, 0);
    ASSERT_NE(in, nullptr);
    check_each_tile(
        in, [in] { return in->selection().selected(); }, "input 1");
    auto* charts = open_overlay<charts_view>(in, in->dynamics_button());
    ASSERT_NE(charts, nullptr);
    expect_clear("input 1 dynamics");
    check_each_tile(
        charts, [charts] { return charts->selection().selected(); }, "input 1 dynamics");

    auto* fx = show_channel<efx_view>(page_efx, 0);
    ASSERT_NE(fx, nullptr);
    check_each_tile(
        fx, [fx] { return fx->selection().selected(); }, "effect 1");

    for (int n : {0, output_fn::main_output}) {
        const std::string where = "output " + std::to_string(n + 1);
        auto* out = show_channel<output_view>(page_output, n);
        ASSERT_NE(out, nullptr);
        check_each_tile(
            out, [out] { return out->selection().selected(); }, where);
        mixer_session::click(out->band_row()->right_arrow());
        wait_for([&] { return !out->band_row()->area()->animating(); }, "bands scrolled");
        check_each_tile(
            out, [out] { return out->selection().selected(); }, where + " bands at their end");
    }
    auto* out = show_channel<output_view>(page_output, 0);
    auto* limiter = open_overlay<outcomp_view>(out, out->limiter_button());
    ASSERT_NE(limiter, nullptr);
    expect_clear("output 1 limiter");
}

TEST_P(layout_overlap_test, the_offline_badge_covers_no_text) {
    session->sim_stop();
    wait_for(
        [] {
            offline_layer* layer = offline_layer_get();
            return layer != nullptr && layer->isVisible() && !layer->text().isEmpty();
        },
        "offline marking");
    show_layer(nav_tab_layer1, 0);
    expect_clear("layer 1 offline");
    auto* in = show_channel<input_view>(page_input, 0);
    ASSERT_NE(in, nullptr);
    expect_clear("input 1 offline");
}

INSTANTIATE_TEST_SUITE_P(languages, layout_overlap_test, ::testing::Values("en", "zh-cn"));

} // namespace
} // namespace vk
