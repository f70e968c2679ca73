// Accessible names and values of the UI's own widgets, for screen readers.
// One interface factory serves every custom widget (faders, pan sliders,
// label and image buttons, value cells, band tabs, drop-downs, check boxes),
// so a page gets names for free: a widget's name is the context of its
// nearest ancestor that has one (a strip's channel name, "Input 3") followed
// by the widget's own caption ("MUTE", "fader"); its value is what it shows
// ("-4.0 dB", "ON"). An accessible name set on the widget itself wins.
#pragma once

#include <QString>

class QWidget;

namespace vk {

// Installs the factory once; the widgets' constructors call it.
void a11y_install();

// Names the widgets inside `w` ("Input 3"); an empty text removes it.
void a11y_set_context(QWidget* w, const QString& context);

// Tells a screen reader that the value of `w` changed (a no-op unless one
// is listening).
void a11y_value_changed(QWidget* w);

// The name and value as the accessibility interface reports them.
QString a11y_name(QWidget* w);
QString a11y_value(QWidget* w);

} // namespace vk
