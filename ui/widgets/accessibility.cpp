/*
 * Turns the UI's own widgets into something a screen reader can name, read and press. Qt asks
 * widget_factory for an interface; facts_of recognises the widget and yields role, caption and
 * value, and widget_interface answers from fresh facts on each query, putting the nearest context
 * in front of the caption. Contexts live as a dynamic property on the widgets themselves, so no
 * separate table has to follow widgets as they come and go. a11y_name and a11y_value ask through
 * the same Qt interface.
 */
#include "ui/widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QWidget>

#include "ui/base/ui_tr.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drag_strip.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/fader_taper.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr char context_property[] = "vk_a11y_context";

QString on_off(bool on) {
    return ui_tr(on ? "开" : "关");
}

QString fader_value_text(int tenths_db) {
    // Values count tenths of a decibel: -40 gives "-4.0 dB", and the lowest position reads as
    // minus infinity.
    if (tenths_db <= fader_min_value) return QStringLiteral("-\u221E dB");
    return QString::asprintf("%.1f dB", tenths_db / 10.0);
}

// The images whose buttons have a name of their own in the UI's language.
struct image_name {
    // Base name without the extension, matched regardless of case.
    const char* file;
    const char* name;
};
constexpr image_name image_names[] = {
    {"img_back", "返回"},
    {"img_arrow_left", "向左滚动"},
    {"img_arrow_right", "向右滚动"},
};

// A name for an image button, which has no caption: its own, or the file name
// ("img_link.png" -> "link").
QString image_caption(const std::string& path) {
    QString base = QFileInfo(QString::fromStdString(path)).completeBaseName();
    for (const image_name& n : image_names)
        if (base.compare(QLatin1String(n.file), Qt::CaseInsensitive) == 0) return ui_tr(n.name);
    // Strips the four characters of the prefix; "img_mic_mute.png" ends up as "mic mute".
    if (base.startsWith(QStringLiteral("img_"), Qt::CaseInsensitive)) base = base.mid(4);
    return base.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString context_of(const QWidget* w) {
    // Starts at the widget itself; an unset property reads as an empty string, so the walk goes on
    // upward.
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        const QString c = p->property(context_property).toString();
        if (!c.isEmpty()) return c;
    }
    return {};
}

// What one kind of widget shows: its role, caption and value.
struct widget_facts {
    QAccessible::Role role = QAccessible::Client;
    QString caption;
    QString value;
    bool checkable = false;
    bool checked = false;
};

widget_facts facts_of_button(const QAbstractButton* b, QString caption, QString value = {}) {
    widget_facts f;
    f.checkable = b->isCheckable();
    f.checked = b->isChecked();
    f.role = f.checkable ? QAccessible::CheckBox : QAccessible::Button;
    f.caption = std::move(caption);
    // A text of its own wins; otherwise a checkable button reads its on or off state, and a plain
    // one has no value.
    f.value = !value.isEmpty() ? value : (f.checkable ? on_off(f.checked) : QString());
    return f;
}

std::optional<widget_facts> facts_of(const QWidget* w) {
    // The first match wins, so a class derived from another one listed here must be tested ahead
    // of its base.
    if (auto* f = qobject_cast<const fader*>(w))
        return widget_facts{QAccessible::Slider, ui_tr("推子"), fader_value_text(f->value())};
    if (auto* p = qobject_cast<const pan_slider*>(w))
        return widget_facts{QAccessible::Slider, ui_tr("声像"), strip_pan_text(p->value())};
    if (auto* i = qobject_cast<const image_button*>(w))
        return widget_facts{QAccessible::Button, image_caption(i->image_path()), {}};
    if (qobject_cast<const drag_strip*>(w) != nullptr)
        return widget_facts{QAccessible::Slider, ui_tr("调节所选参数"), {}};
    if (qobject_cast<const eq_graph*>(w) != nullptr)
        return widget_facts{QAccessible::Graphic, ui_tr("均衡曲线"), {}};
    if (auto* d = qobject_cast<const drop_down*>(w))
        return widget_facts{QAccessible::ComboBox, {}, d->selected_text()};
    if (auto* b = dynamic_cast<const label_button*>(w))
        return facts_of_button(b, b->label()->text());
    if (auto* c = dynamic_cast<const value_cell*>(w))
        return facts_of_button(c, QString::fromStdString(c->title()),
                               QString::fromStdString(c->value()));
    if (auto* t = dynamic_cast<const band_tab*>(w)) {
        // With no line selected the text stays empty, and facts_of_button falls back to on or off.
        const int line = t->selected_line();
        return facts_of_button(t, QString::fromStdString(t->title()),
                               line >= 0 ? QString::fromStdString(t->line(line)) : QString());
    }
    if (auto* c = dynamic_cast<const check_box*>(w)) return facts_of_button(c, c->text());
    return std::nullopt;
}

class widget_interface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role is fixed here; text and state reread the widget, so a button made checkable later
    // keeps its earlier role.
    widget_interface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        const std::optional<widget_facts> f = facts_of(widget());
        if (!f) return QAccessibleWidget::text(t);
        if (t == QAccessible::Value) return f->value;
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // A name set on the widget replaces context and caption together.
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        const QString context = context_of(widget());
        if (context.isEmpty()) return f->caption;
        // "Input 3" and "MUTE" give "Input 3 MUTE".
        return f->caption.isEmpty() ? context : context + QLatin1Char(' ') + f->caption;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const std::optional<widget_facts> f = facts_of(widget())) {
            s.checkable = f->checkable;
            s.checked = f->checked;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only faders offer a value interface, because the value methods below cast the widget to
        // fader without a test. The explicit cast matters with two base classes: the caller reads
        // the void pointer as QAccessibleValueInterface, whose part of the object lies at another
        // address than the first base.
        if (t == QAccessible::ValueInterface && qobject_cast<fader*>(widget()) != nullptr)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton*>(widget()) != nullptr) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        auto* b = qobject_cast<QAbstractButton*>(widget());
        if (action == pressAction() && b != nullptr) {
            // click() sends the same signals as a mouse click and toggles a checkable button; a
            // disabled one ignores it.
            b->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The fader's value in dB.
    QVariant currentValue() const override { return fader_of()->value() / 10.0; }
    void setCurrentValue(const QVariant& value) override {
        // Decibels back to tenths: -4.0 becomes -40, while -4.06 also becomes -40 because the cast
        // cuts toward zero.
        fader_of()->move_to(static_cast<int>(value.toDouble() * 10));
    }
    QVariant maximumValue() const override { return fader_max_value / 10.0; }
    QVariant minimumValue() const override { return fader_min_value / 10.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    fader* fader_of() const { return static_cast<fader*>(widget()); }
};

QAccessibleInterface* widget_factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) return nullptr;
    const std::optional<widget_facts> f = facts_of(w);
    // Null tells Qt to go on looking for another interface; a returned one is owned by Qt's
    // accessibility cache.
    return f ? new widget_interface(w, f->role) : nullptr;
}

} // namespace

void a11y_install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(widget_factory);
}

void a11y_set_context(QWidget* w, const QString& context) {
    // Setting an invalid QVariant removes a dynamic property, so the widgets inside fall back to
    // the next context further up.
    w->setProperty(context_property, context.isEmpty() ? QVariant() : QVariant(context));
}

void a11y_value_changed(QWidget* w) {
    // Tested first, so no interface is created while nobody listens, however often a value
    // changes.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) return;
    QAccessibleValueChangeEvent event(w, iface->text(QAccessible::Value));
    QAccessible::updateAccessibility(&event);
}

QString a11y_name(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

QString a11y_value(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Value) : QString();
}

} // namespace vk
