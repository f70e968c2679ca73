// The effects page of the program against a simulated mixer on loopback:
// opened from the layer 3 strip of effect 2, a user type picked through the
// popup reaches the mixer as type, first and second parameter, in this order
// and with the type's defaults.
#include <QTest>
#include <sstream>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/nav_bar.h"
#include "ui/ui_root.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk {
namespace {

class efx_sim_test : public test::mixer_sim_fixture {
protected:
    efx_view* efx() const { return efx_page::view(mixer_session::page(page_efx)); }
};

TEST_F(efx_sim_test, a_user_type_picked_in_the_popup_reaches_the_mixer_with_its_defaults) {
    const uint16_t program = id_effect_program_first + 1;
    const uint16_t type = param_id_of(kind_effect, 1, effect_fn::effect_type);
    const uint16_t first = param_id_of(kind_effect, 1, effect_fn::param1);
    const uint16_t second = param_id_of(kind_effect, 1, effect_fn::param2);
    start({"--meters", "0"},
          {"set " + std::to_string(program) + " 20 " + std::to_string(type) + " 17 " +
           std::to_string(first) + " 5 " + std::to_string(second) + " 5"});
    mixer_session::click(bar()->tab(nav_tab_layer3));
    ASSERT_TRUE(mixer_session::run_until([&] { return layers() != nullptr; }, wait_ms));
    mixer_session::click(layers()->strip_of(kind_effect, 1)->enter_button());
    ASSERT_EQ(ui_current_page_id(), page_efx);
    ASSERT_EQ(efx()->channel(), 1);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return session->app().table().param_get(program) == 20; }, wait_ms));

    mixer_session::click(efx()->effect_tile());
    ASSERT_TRUE(efx()->edit_image()->isVisible());
    ASSERT_EQ(session->sim_command("writes clear"), "ok");
    mixer_session::click(efx()->edit_image());
    choice_popup* types = efx()->type_popup();
    ASSERT_TRUE(types->isVisible());
    mixer_session::click(types->entry(9)); // type 26, defaults 70 and 50
    mixer_session::click(types->confirm_button());
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            return session->sim_value(type) == 26 && session->sim_value(first) == 70 &&
                   session->sim_value(second) == 50;
        },
        wait_ms));

    std::vector<int> order;
    for (const test::received_write& w : sim_writes())
        if (w.id == type || w.id == first || w.id == second) order.push_back(w.id);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3),
              (std::vector<int>{type, first, second}));
    EXPECT_EQ(efx()->effect_tile()->value(), effect_name(26));
}

} // namespace
} // namespace vk
