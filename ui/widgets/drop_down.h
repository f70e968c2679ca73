// A drop-down list of texts: a white box with the chosen text in 24 px and
// an arrow; its opened list in 20 px with a thin border. Options are given
// once; the chosen one is an index.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace vk {

class drop_down : public QComboBox {
public:
    explicit drop_down(QWidget* parent);

    void set_options(const std::vector<std::string>& options);
    int selected() const { return currentIndex(); }
    void select(int index) { setCurrentIndex(index); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vk
