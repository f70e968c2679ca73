// The transient message: a framed label in the middle of the surface, in
// front of everything, hidden again after its duration.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace vk {

constexpr int toast_tick_ms = 100;

// The toast's container: fills the surface, transparent; the label sits in
// its centre. One exists per surface, made on first use.
class toast_layer : public QWidget {
public:
    explicit toast_layer(QWidget* surface);

    void show_message(const QString& text, uint16_t text_color, uint32_t duration_ms,
                      const QFont& font, bool modal);
    void hide_message();
    // One timer tick: hides the message once its duration has passed since
    // the latest show_message.
    void tick();

    // Milliseconds since an arbitrary start, wrapping at 32 bits.
    void set_clock(std::function<uint32_t()> clock) { clock_ = std::move(clock); }
    QLabel* label() const { return label_; }
    const QTimer& timer() const { return timer_; }

private:
    QLabel* label_;
    QTimer timer_;
    std::function<uint32_t()> clock_;
    uint32_t duration_ms_ = 0;
    uint32_t shown_at_ = 0;
};

// The toast of the current surface (made on first use); null without a surface.
toast_layer* toast_layer_get();

// Shows `text` for `duration_ms` (a new call replaces the text and restarts
// the time). `font` null means the 16-pixel font. A modal toast blocks every
// click while it shows; otherwise clicks pass through. Returns the container.
toast_layer* toast_show(const QString& text, uint16_t text_color, uint32_t duration_ms,
                        const QFont* font = nullptr, bool modal = false);
// Hides the toast at once.
void toast_hide();

// Raises `w` to the top of its layer of the surface (ui/base/layer_order.h):
// higher layers, the toast among them, stay in front of it.
void ui_bring_to_front(QWidget* w);

} // namespace vk
