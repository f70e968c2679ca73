// The accessibility tree of the real program, connected to a simulated mixer:
// a walk from the window over every accessible child finds a name on every
// control of the three layers and of the input page, and a value on every
// fader; a strip's controls are named after its channel in the UI's language.
#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include "app/application.h"
#include "mixer_page_support.h"
#include "mixer_sim_support.h"
#include "model/value_convert.h"
#include "pages/mixer/input_page.h"
#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

// The role decides first. A widget whose role is not listed still counts if it is a button class
// or takes focus by Tab, so a custom control with a generic role is not missed. A widget with
// click focus alone does not count. The fallback dereferences `w`, so callers pass a non-null
// widget.
bool is_control(const QAccessibleInterface* iface, const QWidget* w) {
    switch (iface->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
        return true;
    default:
        return qobject_cast<const QAbstractButton*>(w) != nullptr ||
               (w->focusPolicy() & Qt::TabFocus) != 0;
    }
}

// Totals of one walk, added up across the recursion. Each fader is counted in `controls` too, and
// a fader can land in both lists.
struct walk_result {
    int controls = 0;
    int faders = 0;
    QStringList unnamed;  // controls without a name
    QStringList no_value; // faders without a value
};

// Visits the node before its children and descends even when the node itself is not counted, since
// containers, windows and objects that are not widgets can still hold controls.
void walk(QAccessibleInterface* iface, walk_result& out) {
    auto* w = qobject_cast<QWidget*>(iface->object());
    if (w != nullptr && !w->isWindow() && w->isVisible() && is_control(iface, w)) {
        ++out.controls;
        // `parentWidget()` cannot be null here: a widget without a parent is a window, and the
        // condition above leaves windows out.
        const QString where = QString::fromLatin1(w->metaObject()->className()) +
                              QStringLiteral(" in ") +
                              QString::fromLatin1(w->parentWidget()->metaObject()->className());
        // A name made only of blanks counts as missing.
        if (iface->text(QAccessible::Name).trimmed().isEmpty()) out.unnamed << where;
        if (qobject_cast<fader*>(w) != nullptr) {
            ++out.faders;
            if (iface->text(QAccessible::Value).isEmpty()) out.no_value << where;
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i)) walk(child, out);
}

// `walk` uses the interface without a null check, so `window` must be an existing widget.
walk_result walk_window(QWidget* window) {
    walk_result out;
    walk(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

class accessibility_sim_test : public test::mixer_sim_fixture {};

TEST_F(accessibility_sim_test, every_control_of_the_layers_and_the_input_page_has_a_name) {
    start({"--meters", "0"});
    for (int layer = 0; layer < layer_count; ++layer) {
        SCOPED_TRACE(testing::Message() << "layer " << layer + 1);
        mixer_session::show(page_home_layer, layer, 0);
        test::settle();
        const walk_result r = walk_window(&session->window());
        // These lower bounds keep the test from passing on an empty walk, which would leave both
        // lists empty as well.
        EXPECT_GE(r.faders, layer_slot_count);
        // Strictly more, so at least one control other than a fader was reached.
        EXPECT_GT(r.controls, r.faders);
        EXPECT_TRUE(r.unnamed.isEmpty()) << r.unnamed.join(", ").toStdString();
        EXPECT_TRUE(r.no_value.isEmpty()) << r.no_value.join(", ").toStdString();
    }
    mixer_session::show(page_input, 2, 0);
    test::settle();
    const walk_result r = walk_window(&session->window());
    EXPECT_GE(r.faders, 1);
    EXPECT_TRUE(r.unnamed.isEmpty()) << r.unnamed.join(", ").toStdString();
    EXPECT_TRUE(r.no_value.isEmpty()) << r.no_value.join(", ").toStdString();
}

TEST_F(accessibility_sim_test, strip_controls_read_their_channel_and_state) {
    // Index 2 is the third input, counting from zero. Its mute parameter is set to raw 0, which
    // the strip is expected to read as "ON"; solo is left unset and should read "OFF".
    start({"--meters", "0"},
          {"set " + std::to_string(param_id_of(kind_input, 2, input_fn::fader)) + " " +
               std::to_string(value_to_raw(vt_fader, -4.0)),
           "set " + std::to_string(param_id_of(kind_input, 2, input_fn::mute)) + " 0"});
    mixer_session::show(page_home_layer, 0, 0);
    test::settle();
    const layer_view* layers = layer_page::view(mixer_session::page(page_home_layer));
    channel_strip* s = layers->strip_of(kind_input, 2);
    // The expected names are built from the label on screen, so no channel name is fixed here. An
    // empty label would reduce them to " fader" and the like, hence the assertion.
    const QString channel = s->name_label()->text();
    ASSERT_FALSE(channel.isEmpty());

    struct control_case {
        QWidget* w;
        QString name;
        QString value;
    };
    const control_case cases[] = {
        {s->fader_control(), channel + " fader", "-4.0 dB"},
        {s->mute_button(), channel + " MUTE", "ON"},
        {s->solo_button(), channel + " SOLO", "OFF"},
    };
    for (const control_case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(a11y_name(c.w), c.name);
        EXPECT_EQ(a11y_value(c.w), c.value);
    }
    // The numeric value is checked apart from the text "-4.0 dB": it must be in decibels, not the
    // raw number sent to the mixer, and -4.0 must survive the conversion to raw and back.
    auto* value = QAccessible::queryAccessibleInterface(s->fader_control())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), -4.0);
}

} // namespace
} // namespace vk
