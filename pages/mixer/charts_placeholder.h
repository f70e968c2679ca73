// Stands in for the dynamics overlay ("charts", page 16) of the input page
// until the gate and compressor page exists: a dimmed backdrop with a panel
// naming the overlay and the close button that hides the input page's inner
// switcher again (overlay_close), as the real overlay will.
#pragma once

#include <QLabel>

#include "ui/page_view.h"

namespace vk {

class label_button;

class charts_placeholder_view : public page_view {
public:
    static constexpr int page = page_charts;
    static constexpr const char* name = "charts";
    static constexpr uint8_t backdrop_opa = 153;

    charts_placeholder_view(page_services& s, QWidget* host);

    // The input the overlay was shown for.
    void update(int n) override { channel_ = n; }
    int channel() const { return channel_; }
    label_button* close_button() const { return close_; }

private:
    label_button* close_ = nullptr;
    QLabel* title_ = nullptr;
    int channel_ = 0;
};

} // namespace vk
