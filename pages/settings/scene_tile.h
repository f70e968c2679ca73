// A scene tile of the scenes page: the scene's name, white on grey, blue
// while it is the chosen scene. Long names wrap, breaking inside a word when
// a word is wider than the tile, and are cut at the bottom.
#pragma once

#include <QAbstractButton>

namespace vk {

class scene_tile : public QAbstractButton {
public:
    explicit scene_tile(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vk
