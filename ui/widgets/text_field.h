// A field showing one value that a click edits in the text entry: a white
// box, radius 6, padding 4, dark text; grey and not clickable while not
// editable. The owner checks each entered text and takes it with set_value.
//
// A secret field (passwords, network keys) shows one "*" per character,
// edits in the text entry's password mode starting from an empty text (an
// empty text is delivered too), and wipes its value when cleared. A value
// too long for the field ends in "…" and shows whole on hover.
#pragma once

#include <functional>
#include <string>

#include "ui/base/elided_label.h"

namespace vk {

class text_field : public elided_label {
public:
    enum class kind { plain, secret };
    using entered_fn = std::function<void(const std::string& text)>;

    explicit text_field(QWidget* parent, kind k = kind::plain);
    ~text_field() override;

    // Called with the text the user confirmed.
    void set_on_entered(entered_fn fn) { on_entered_ = std::move(fn); }

    void set_value(const std::string& text);
    const std::string& value() const { return value_; }
    // Forgets the value (overwritten first) and shows an empty field.
    void clear_value();

    void set_editable(bool on);
    bool editable() const { return editable_; }
    bool secret() const { return kind_ == kind::secret; }

    // Opens the text entry over the field.
    void edit();

private:
    void show_value();

    kind kind_;
    std::string value_;
    entered_fn on_entered_;
    bool editable_ = true;
};

} // namespace vk
