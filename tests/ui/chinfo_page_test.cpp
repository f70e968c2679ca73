// The bus sends overlay over the real engine, over its bus pages (output, effects):
// which send each cell shows for each bus, the second levels of the main
// output, the hidden effect cells of an effect bus, the "P" badge, the
// deferred recompute, meters, ids and names, and the way to a source's page
// and back.
#include "mixer_page_support.h"
#include "model/meter_slots.h"
#include "model/value_convert.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/input_page.h"
#include "tools/mixer_session/bus_page.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/value_bar.h"

namespace vk {
namespace {

// Drives the bus sends overlay of a test mixer: push writes parameter words, open shows the
// overlay for one bus, and the checks then read labels, bars, badges and meters from its cells. A
// cell index names a source, inputs first and effects from effect_cell on, and a stereo cell
// covers two inputs, as cell 20 does for inputs 20 and 21. A changed send or meter word reaches an
// open overlay at its next tick, so a test either pushes before open or calls tick after push.
constexpr int pc_cell = bus_source_inputs; // input 24
constexpr int effect_cell = bus_source_inputs + 1;
constexpr int main_output = 8;

// The cast lets the id stand in the braced lists given to push and in the case tables, where C++
// rejects a narrowing conversion.
uint16_t id_of(int kind, int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind, n, f));
}

// A send word of `db` dB, taken before the fader when `pre` is set.
uint16_t send(double db, bool pre = false) {
    // The same encoding also serves for fader words in the recompute test.
    const auto raw = static_cast<uint16_t>(value_to_raw(vt_send, db));
    return pre ? level_set_bit15(raw) : raw;
}

// Adds to the mixer page fixture a way to open the overlay on a bus and a check of a cell's second
// level.
class chinfo_page_test : public test::mixer_page_test {
protected:
    // May be called again while the overlay is open, as the table tests do: the view then shows
    // the new bus, and bus() reports it.
    chinfo_view* open(int kind, int n) {
        chinfo_view* v = bus_page_open_sends(mixer, kind, n);
        test::settle();
        return v;
    }
    // The second label can be missing altogether, because a strip creates it on demand, or exist
    // but be hidden again after a bus that needed it. Both count as not shown, so the null check
    // has to come first.
    bool second_shown(const chinfo_strip* c) const {
        return c->db_label(true) != nullptr && !c->db_label(true)->isHidden();
    }
};

TEST_F(chinfo_page_test, each_cell_shows_its_send_into_the_bus) {
    struct send_case {
        int bus_kind, bus_n;
        int cell;
        // False reads the cell's first level (left on the main output), true its second (right).
        bool second;
        uint16_t id; // the send the level reads
        double db;
        const char* text;
    };
    const send_case cases[] = {
        {kind_output, 3, 0, false, id_of(kind_input, 0, input_fn::aux_send_first + 3), -6.5,
         "-6.5dB"},
        {kind_output, 3, effect_cell + 1, false,
         id_of(kind_effect, 1, effect_fn::aux_send_first + 3), -20, "-20.0dB"},
        {kind_output, main_output, 4, false, id_of(kind_input, 4, input_fn::main_send_left), -3,
         "-3.0dB"},
        {kind_output, main_output, 4, true, id_of(kind_input, 4, input_fn::main_send_right), -4,
         "-4.0dB"},
        // A stereo input's right level is its partner's function 18.
        {kind_output, main_output, 20, false, id_of(kind_input, 20, input_fn::main_send_left), -7,
         "-7.0dB"},
        {kind_output, main_output, 20, true, id_of(kind_input, 21, input_fn::main_send_right), -8,
         "-8.0dB"},
        {kind_output, main_output, pc_cell, true, id_of(kind_input, 25, input_fn::main_send_right),
         -9, "-9.0dB"},
        {kind_output, main_output, effect_cell, false,
         id_of(kind_effect, 0, effect_fn::main_send_left), -10, "-10.0dB"},
        {kind_output, main_output, effect_cell, true,
         id_of(kind_effect, 0, effect_fn::main_send_right), -11, "-11.0dB"},
        {kind_effect, 1, 7, false, id_of(kind_input, 7, input_fn::effect_send_first + 1), 0,
         "0.0dB"},
    };
    // Words pushed by one case stay in the table for the later ones, and the check after the loop
    // depends on that.
    for (const send_case& c : cases) {
        push({{c.id, send(c.db)}});
        chinfo_view* v = open(c.bus_kind, c.bus_n);
        ASSERT_NE(v, nullptr);
        const chinfo_strip* cell = v->cell(c.cell);
        EXPECT_EQ(cell->db_label(c.second)->text(), QString::fromUtf8(c.text)) << c.id;
        // The bar shows the raw send word on the fader scale, so the expected position converts
        // the word with vt_fader although send built it with vt_send.
        EXPECT_EQ(cell->bar(c.second)->value(), value_percent(vt_fader, send(c.db))) << c.id;
    }
    // Input 20's own function 18 is not its right level on the main output.
    push({{id_of(kind_input, 20, input_fn::main_send_right), send(-50)}});
    // The -8.0dB comes from the case above that wrote input 21. Had the cell read input 20's own
    // word, it would show -50.0dB.
    EXPECT_EQ(open(kind_output, main_output)->cell(20)->db_label(true)->text(), "-8.0dB");
}

TEST_F(chinfo_page_test, second_levels_on_the_main_output_and_no_effects_on_an_effect_bus) {
    struct bus_case {
        int kind, n;
        bool second_levels;
        bool effect_cells;
    };
    // The order matters: each row starts from the parts the row before left shown or hidden, so
    // parts must be both taken away and brought back.
    const bus_case cases[] = {
        {kind_output, main_output, true, true},
        {kind_output, 3, false, true},
        {kind_effect, 0, false, false},
        {kind_output, main_output, true, true}, // and back: the parts come again
    };
    for (const bus_case& c : cases) {
        chinfo_view* v = open(c.kind, c.n);
        for (int i = 0; i < bus_source_count; ++i) {
            const bool effect = i >= effect_cell;
            // Input cells are expected on every bus. Effect cells, the last ones in the index
            // range, are expected only where effect_cells is set.
            EXPECT_EQ(v->cell(i)->isVisible(), !effect || c.effect_cells) << c.kind << c.n << i;
            if (v->cell(i)->isVisible()) {
                EXPECT_EQ(second_shown(v->cell(i)), c.second_levels) << c.kind << c.n << i;
            }
        }
        EXPECT_EQ(v->bus().kind, c.kind);
        EXPECT_EQ(v->bus().n, c.n);
    }
}

TEST_F(chinfo_page_test, the_badge_follows_bit_15_at_the_next_tick) {
    // Function aux_send_first + 1 is the send into output 1, the bus opened below.
    const uint16_t id = id_of(kind_input, 2, input_fn::aux_send_first + 1);
    push({{id, send(-12)}});
    chinfo_view* v = open(kind_output, 1);
    QWidget* badge = v->cell(2)->badge();
    EXPECT_FALSE(badge->isVisible());
    // Each step flips the badge, starting from hidden: shown, hidden, shown. Without a flip the
    // check for a stale badge before the tick could not tell old from new.
    const struct {
        uint16_t raw;
        bool badge;
    } steps[] = {{send(-12, true), true}, {send(-12), false}, {send(-30, true), true}};
    for (const auto& s : steps) {
        push({{id, s.raw}});
        EXPECT_NE(badge->isVisible(), s.badge); // stale until the tick
        v->tick();
        EXPECT_EQ(badge->isVisible(), s.badge) << s.raw;
    }
    // The last word has bit 15 set, yet the text is the plain level: the bit does not leak into
    // the dB value.
    EXPECT_EQ(v->cell(2)->db_label(false)->text(), "-30.0dB");
}

TEST_F(chinfo_page_test, many_changes_are_recomputed_once_per_tick) {
    chinfo_view* v = open(kind_output, main_output);
    EXPECT_TRUE(v->timer_running());
    // Taken after opening, so recomputes done by open itself do not count.
    const int before = v->recompute_count();
    // Twenty inputs with two words each, plus the effect fader below, make 41 changed words for a
    // single recompute.
    for (int n = 0; n < 20; ++n)
        push({{id_of(kind_input, n, input_fn::main_send_left), send(-n)},
              {id_of(kind_input, n, input_fn::fader), send(-2 * n)}});
    push({{id_of(kind_effect, 1, effect_fn::fader), send(-1)}});
    EXPECT_TRUE(v->sends_stale());
    EXPECT_EQ(v->recompute_count(), before);
    v->tick();
    EXPECT_EQ(v->recompute_count(), before + 1);
    // Input 19 has its send at -19 dB and its fader at -38 dB. The label shows the send alone, not
    // the sum of both.
    EXPECT_EQ(v->cell(19)->db_label(false)->text(), "-19.0dB");
    v->tick(); // nothing new
    EXPECT_EQ(v->recompute_count(), before + 1);
    // Neither meters nor other words mark the sends stale.
    push({{id_meter_first, 0x1010}, {id_of(kind_input, 3, input_fn::phase), 0}});
    v->tick();
    EXPECT_EQ(v->recompute_count(), before + 1);
}

TEST_F(chinfo_page_test, update_asks_for_every_source_fader) {
    open(kind_output, 0);
    for (int i = 0; i < bus_source_count; ++i) {
        // Maps the cell index to the channel's kind and number. The fader's function number
        // depends on the kind, hence fader_function.
        const strip_tag s = bus_source(i);
        EXPECT_TRUE(requested(id_of(s.kind, s.n, fader_function(s.kind)))) << i;
    }
}

TEST_F(chinfo_page_test, ids_names_and_stereo_cells) {
    // Set before open, so the cell has to pick the name up while the overlay opens.
    names.set_chan_custom_name(chan_strip(kind_input, 0), "Kick");
    struct cell_case {
        int cell;
        const char* id;
        const char* custom; // null: the channel's own name
        bool stereo;
    };
    const cell_case cases[] = {
        {0, "CH1", "Kick", false},
        {5, "CH6", nullptr, false},
        {20, "CH21/22", nullptr, true},
        {pc_cell, "PC/MP3", nullptr, true},
        {effect_cell + 1, "EFX2", nullptr, false},
    };
    chinfo_view* v = open(kind_output, 0);
    for (const cell_case& c : cases) {
        const strip_tag s = bus_source(c.cell);
        const chinfo_strip* cell = v->cell(c.cell);
        EXPECT_EQ(cell->id_label()->text(), QString::fromUtf8(c.id));
        const std::string name =
            c.custom != nullptr ? c.custom : table.channels().chan_name(s.kind, s.n);
        EXPECT_EQ(cell->name_label()->text().toStdString(), name);
        // This bus is an aux output, where second levels are hidden, but a stereo cell still shows
        // its second meter: the meters follow the source, the levels the bus.
        EXPECT_EQ(cell->meter(true)->isVisible(), c.stereo) << c.id;
        EXPECT_EQ(cell->id_label()->font().pixelSize() == 18, c.stereo) << c.id;
    }
    // A name read from the mixer reaches the cell through the host.
    names.set_chan_custom_name(chan_strip(kind_input, 5), "Vocal 1");
    // Storing the name does not tell the pages. This call does, and the label changes without a
    // tick.
    ui_notify_channel_name(chan_strip(kind_input, 5), "Vocal 1");
    EXPECT_EQ(v->cell(5)->name_label()->text(), "Vocal 1");
}

TEST_F(chinfo_page_test, meters_show_each_source_and_its_partner_while_live) {
    go_live();
    chinfo_view* v = open(kind_output, 0);
    // Receives which byte of the word holds the channel's level. The second call overwrites it,
    // and only the slot ids are used here.
    int byte = 0;
    const auto pair_id = static_cast<uint16_t>(chan_meter_slot(kind_input, 20, byte));
    const auto fx_id = static_cast<uint16_t>(chan_meter_slot(kind_effect, 1, byte));
    v->tick();
    EXPECT_TRUE(requested(pair_id));
    EXPECT_TRUE(requested(fx_id));
    // Input 20 in the low byte, input 21 in the high one: the cell's two meters.
    level_meter* const meters[] = {v->cell(20)->meter(false), v->cell(20)->meter(true),
                                   v->cell(effect_cell + 1)->meter(false)};
    // Meter values depend on the previous one, so all three start from 0 to match the second
    // argument of meter_next_value below.
    for (level_meter* m : meters)
        m->set_value(0);
    // The shift binds before the or: 255 << 8 is 65280, and with 20 the word is 65300, low byte 20
    // and high byte 255.
    push({{pair_id, 20 | 255 << 8}, {fx_id, 20}});
    v->tick();
    EXPECT_EQ(meters[0]->value(), meter_next_value(20, 0));
    EXPECT_EQ(meters[1]->value(), meter_next_value(255, 0));
    EXPECT_EQ(meters[2]->value(), meter_next_value(20, 0));
    // Offline: they fall.
    state.connected = false;
    // Read before the tick, since the fall is computed from the value shown until then. Offline
    // the meter is fed 0, whatever the last word held.
    const int shown = meters[0]->value();
    v->tick();
    EXPECT_EQ(meters[0]->value(), meter_next_value(0, shown));
}

TEST_F(chinfo_page_test, a_tap_opens_the_source_and_its_back_image_returns_to_the_bus) {
    chinfo_view* v = open(kind_output, 2);
    test::click(v->cell(5));
    test::settle();
    ASSERT_EQ(ui_current_page_id(), page_input);
    auto* input = input_page::view(page_widget(page_input));
    EXPECT_EQ(input->channel(), 5);
    EXPECT_EQ(input->return_target().kind, kind_output);
    EXPECT_EQ(input->return_target().n, 2);
    // The input page has taken its own copy of the target by now. A target left here would pass
    // the bus on to the next page opened.
    EXPECT_FALSE(mixer.return_target.is_bus()); // left only while the page opened
    EXPECT_FALSE(v->timer_running());

    std::vector<channel_return> asked;
    // Keeps the real handler, so that the wrapper below can record each call and still let the
    // return happen.
    auto back_to_bus = mixer.return_to_bus;
    mixer.return_to_bus = [&](const channel_return& t) {
        asked.push_back(t);
        return back_to_bus(t);
    };
    test::click(input->back_button());
    test::settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, kind_output);
    EXPECT_EQ(asked[0].n, 2);
    EXPECT_EQ(ui_current_page_id(), page_output);
    // The same view object is shown again on the same bus, with no call to open, and its timer
    // runs once more.
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->bus().n, 2);
    EXPECT_TRUE(v->timer_running());

    // An effect's cell opens the effects page the same way (a placeholder here).
    test::click(v->cell(effect_cell));
    EXPECT_EQ(ui_current_page_id(), page_efx);
    // The target is cleared for an effect too, not only when the input page takes it.
    EXPECT_FALSE(mixer.return_target.is_bus());
}

TEST_F(chinfo_page_test, the_title_names_the_bus_and_the_close_button_closes_the_overlay) {
    // Named before open, because the title is checked for both the channel's own name and the
    // custom one.
    names.set_chan_custom_name(chan_strip(kind_effect, 1), "Plate");
    chinfo_view* v = open(kind_effect, 1);
    const QString title = v->head().title->text();
    EXPECT_TRUE(title.contains(QString::fromStdString(table.channels().chan_name(kind_effect, 1))))
        << title.toStdString();
    EXPECT_TRUE(title.contains("Plate")) << title.toStdString();
    test::click(v->close_button());
    EXPECT_FALSE(v->isVisible());
    // Closing must stop the timer as well, just as leaving for another page does.
    EXPECT_FALSE(v->timer_running());
    EXPECT_EQ(ui_current_page_id(), page_efx); // the bus page stays
}

} // namespace
} // namespace vk
