// The channel copy view (page 9, "set_copy"): the settings of one input
// channel copied onto any of the first 20 inputs, and of one auxiliary
// output onto any of the six. A copy is a run of ordinary writes; the status
// says "正在复制..." until the engine has sent them all, then "复制完成！".
// While a copy is being sent a further "复制" does nothing.
#pragma once

#include <QLabel>
#include <QTimer>
#include <array>
#include <vector>

#include "ui/base/one_shot_timer.h"
#include "ui/kit/page_view.h"

namespace vk {

class channel_copy;
class drop_down;
class elided_label;
class label_button;

class copy_view : public page_view {
public:
    static constexpr int page = page_set_copy;
    static constexpr const char* name = "set_copy";
    static constexpr int input_cells = 24; // three rows of eight, the last four hidden
    static constexpr int output_cells = 6;
    static constexpr int status_ms = 1000;

    copy_view(page_services& s, QWidget* host, channel_copy& copier);

    // Asks for the current mode, and shows every text in the current
    // language with the channels' names.
    void enter() override;

    drop_down* input_source() const { return input_.source; }
    drop_down* output_source() const { return output_.source; }
    label_button* input_copy() const { return input_.copy; }
    label_button* output_copy() const { return output_.copy; }
    elided_label* input_status() const { return input_.status; }
    elided_label* output_status() const { return output_.status; }
    label_button* input_cell(int i) const { return input_.cells[static_cast<size_t>(i)]; }
    label_button* output_cell(int i) const { return output_.cells[static_cast<size_t>(i)]; }
    const QTimer& status_timer() const { return status_timer_; }

private:
    // One half of the view: inputs or outputs.
    struct section {
        int kind = 0;
        QLabel* title = nullptr;
        std::vector<QLabel*> captions;
        drop_down* source = nullptr;
        label_button* copy = nullptr;
        elided_label* status = nullptr;
        std::vector<label_button*> cells;
    };

    void build_section(QWidget* column, section& s, const char* title, int channels, int cells);
    QWidget* build_row(QWidget* parent, section& s, const char* caption);
    void build_cells(QWidget* row, section& s, int channels, int cells);
    void retranslate(section& s, const char* title);
    void copy_clicked(section& s);
    void status_tick();
    void clear_status();

    channel_copy& copier_;
    section input_;
    section output_;
    std::vector<QLabel*> copying_; // status labels waiting for the end
    QTimer status_timer_;
    one_shot_timer clear_timer_;
};

} // namespace vk
