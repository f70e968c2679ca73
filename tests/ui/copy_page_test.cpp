// The channel copy view over the real engine: its cells and sources, the
// copies the rules skip, the writes of a copy, and the status from
// "正在复制..." to "复制完成！" once the engine has sent everything.
#include "model/channel_model.h"
#include "model/edit_gate.h"
#include "model/undo_history.h"
#include "pages/settings/copy_page.h"
#include "settings_page_support.h"
#include "ui/base/elided_label.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/drop_down.h"

namespace vk {
namespace {

using test::click;
using test::settle;

class copy_page_test : public test::settings_page_test {
protected:
    void SetUp() override {
        test::settings_page_test::SetUp();
        tr_set_locale("en");
        open_settings();
        show_entry(1);
        ASSERT_NE(view(), nullptr);
        state.connected = true;
        // The mixer acknowledges every write with its value.
        port->on_send = [this](const vk_test::bytes& f) {
            if (f[2] == 3) port->inbox.insert(port->inbox.end(), f.begin(), f.end());
        };
        port->sent.clear();
    }
    copy_view* view() const {
        return page_of<copy_view>::view(settings_view_widget(page_set_copy));
    }
    // Ids written so far.
    std::vector<uint16_t> written_ids() {
        std::vector<uint16_t> out;
        for (const auto& [id, value] : written())
            out.push_back(id);
        return out;
    }
};

TEST_F(copy_page_test, the_view_offers_20_inputs_and_6_outputs) {
    copy_view* v = view();
    ASSERT_EQ(v->input_source()->options().size(), 20);
    EXPECT_EQ(v->input_source()->options()[19], QString("CH20"));
    ASSERT_EQ(v->output_source()->options().size(), 6);
    EXPECT_EQ(v->output_source()->options()[5], QString("AUX6"));
    for (int i = 0; i < copy_view::input_cells; ++i)
        EXPECT_EQ(v->input_cell(i)->isVisible(), i < 20) << i;
    EXPECT_EQ(v->input_cell(0)->label()->text(), QString("CH1"));
    EXPECT_EQ(v->output_cell(0)->label()->text(), QString("AUX1"));
    // Cells keep their column when the last row is short.
    EXPECT_EQ(v->input_cell(16)->width(), v->input_cell(0)->width());
    EXPECT_EQ(v->input_copy()->label()->text(), QString("Copy"));
    EXPECT_TRUE(requested(id_current_mode));
}

// "辅助输出6" as much as "AUX6": each source box fits its channels' names
// in either language.
TEST_F(copy_page_test, the_source_boxes_show_every_channel_name_whole_in_either_language) {
    copy_view* v = view();
    const channel_model& model = table.channels();
    const std::pair<drop_down*, int> sources[] = {{v->input_source(), kind_input},
                                                  {v->output_source(), kind_output}};
    for (const auto& [source, kind] : sources)
        for (int n = 0; n < source->options().size(); ++n)
            for (const QString& name :
                 ui_tr_each([&model, kind = kind, n] { return model.chan_name(kind, n); }))
                EXPECT_TRUE(source->shows_whole(name)) << name.toStdString();
}

// Output 0 onto outputs 1 ... 5: 5 x 48 writes, each the source's value, and
// no effect parameter among them. The status says so until the engine is done.
TEST_F(copy_page_test, output_0_onto_1_to_5_writes_240_parameters_and_reports) {
    copy_view* v = view();
    for (int f = 0; f < output_fn::count; ++f)
        table.param_set(param_id_of(kind_output, 0, f), static_cast<uint16_t>(300 + f));
    step();
    port->sent.clear();
    for (int n = 1; n <= 5; ++n)
        click(v->output_cell(n));
    click(v->output_copy());
    EXPECT_EQ(v->output_status()->text(), QString("Copying..."));
    EXPECT_TRUE(v->status_timer().isActive());
    ASSERT_TRUE(run_until([&] { return v->output_status()->text() == "Copy finished!"; }));
    EXPECT_FALSE(v->output_status()->elided());
    const std::vector<uint16_t> ids = written_ids();
    EXPECT_EQ(ids.size(), 5u * output_fn::count);
    for (uint16_t id : ids) {
        EXPECT_EQ(param_class(id), kind_output);
        EXPECT_GE(param_index(id), 1);
        EXPECT_LE(param_index(id), 5);
        EXPECT_EQ(table.param_get(id), 300 + param_func(id));
    }
    EXPECT_TRUE(run_until([&] { return v->output_status()->text().isEmpty(); }));
}

// While edits are held back (offline) the copy is refused whole: no write,
// no "Copying..." left waiting for writes that never come, and the page is
// free for the next copy once they are allowed again.
TEST_F(copy_page_test, a_copy_refused_offline_leaves_the_page_free) {
    copy_view* v = view();
    edit_gate gate;
    int refusals = 0;
    gate.set_refusal([&](edit_gate::hold) { ++refusals; });
    gate.set_offline(true);
    table.set_edit_gate(&gate);
    click(v->output_cell(1));
    click(v->output_copy());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(v->output_status()->text().isEmpty());
    EXPECT_TRUE(table.write_set().empty());

    gate.set_offline(false);
    click(v->output_copy());
    EXPECT_EQ(v->output_status()->text(), QString("Copying..."));
    EXPECT_TRUE(run_until([&] { return v->output_status()->text() == "Copy finished!"; }));
    table.set_edit_gate(nullptr);
}

// A copy is one undo step named after its source, whatever the targets.
TEST_F(copy_page_test, a_copy_undoes_as_one_step) {
    copy_view* v = view();
    const uint16_t fader_of_2 = param_id_of(kind_output, 2, output_fn::fader);
    const uint16_t before = table.param_get(fader_of_2);
    table.param_set_quiet(param_id_of(kind_output, 0, output_fn::fader), before + 100);
    undo_history history(table);
    mixer.history = &history;
    for (int n : {1, 2})
        click(v->output_cell(n));
    click(v->output_copy());
    EXPECT_EQ(history.undo_size(), 1u);
    EXPECT_EQ(history.undo_label(), "Copy AUX1");
    history.undo();
    EXPECT_EQ(table.param_get(fader_of_2), before);
    mixer.history = nullptr;
}

// Copies the rules skip: the source itself, and the linked partner of the
// source (inputs 4 and 5 linked). A lone target equal to the source is no copy
// at all; a skipped copy still reports its end.
TEST_F(copy_page_test, skipped_copies_write_nothing) {
    struct skip_case {
        const char* name;
        int source;
        std::vector<int> targets;
        bool linked_4_5;
        QString status; // right after the click
    };
    const skip_case cases[] = {
        {"linked pair", 4, {4, 5}, true, "Copying..."},
        {"the source alone", 1, {1}, false, ""},
        {"nothing checked", 3, {}, false, ""},
    };
    for (const skip_case& c : cases) {
        SCOPED_TRACE(c.name);
        copy_view* v = view();
        table.param_set(id_input_links, c.linked_4_5 ? 1 << 2 : 0);
        ASSERT_TRUE(run_until([&] { return !table.write_set().pending(); }));
        port->sent.clear();
        v->input_source()->set_selected(c.source);
        for (int t : c.targets)
            click(v->input_cell(t));
        click(v->input_copy());
        EXPECT_EQ(v->input_status()->text(), c.status);
        if (!c.status.isEmpty()) {
            EXPECT_TRUE(run_until([&] { return v->input_status()->text() == "Copy finished!"; }));
        }
        EXPECT_TRUE(written_ids().empty());
        for (int t : c.targets)
            click(v->input_cell(t));
        ASSERT_TRUE(run_until([&] { return v->input_status()->text().isEmpty(); }));
    }
}

// While the first copy is being sent, a second "复制" does nothing.
TEST_F(copy_page_test, a_second_copy_while_one_is_sent_is_ignored) {
    copy_view* v = view();
    port->on_send = nullptr; // unanswered: the writes take their four attempts
    click(v->input_cell(2));
    click(v->input_copy());
    ASSERT_TRUE(table.write_set().pending());
    v->input_source()->set_selected(5);
    click(v->input_cell(7));
    click(v->output_cell(1));
    click(v->input_copy());
    click(v->output_copy());
    step();
    for (uint16_t id : written_ids()) { // only input 2's block, from input 0
        EXPECT_GE(id, param_id_of(kind_input, 2, 0));
        EXPECT_LT(id, param_id_of(kind_input, 3, 0));
    }
    EXPECT_TRUE(v->output_status()->text().isEmpty());
    EXPECT_TRUE(run_until([&] { return v->input_status()->text() == "Copy finished!"; }));
}

} // namespace
} // namespace vk
