// A drop-down: a box showing the selected option with a down arrow; a click
// opens the option list below it, in front of everything on the surface. A
// click on an option selects it, closes the list and reports it (chosen),
// also when it was selected already; a press outside the list closes it.
// Sized to its content, the box is as wide as its longest choice, so no
// choice shows cut; the list is opaque.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>

namespace vk {

class drop_down_list;

class drop_down : public QWidget {
    Q_OBJECT

public:
    static constexpr int list_row_pad = 12; // around each option's text
    static constexpr int list_shadow = 20;

    explicit drop_down(QWidget* parent);
    ~drop_down() override;

    // Replaces the options; the selection stays where it was when it still
    // exists, otherwise the first option is selected.
    void set_options(const QStringList& options);
    const QStringList& options() const { return options_; }
    // Texts the box must fit besides its options: the same choices in the
    // other language, so the box keeps one width whichever language shows.
    void set_fit_texts(const QStringList& texts);
    // The narrowest the box gets, however short its choices.
    void set_min_width(int px);
    // Selects an option without reporting it; indexes outside the options
    // are ignored.
    void set_selected(int index);
    int selected() const { return selected_; }
    QString selected_text() const;

    // The colours and font of the option list (box colour, text colour).
    void set_list_style(uint16_t bg, uint16_t text, uint16_t selected_bg, const QFont& font);

    void open();
    void close();
    bool is_open() const { return list_ != nullptr; }
    // The open list, or null.
    drop_down_list* list() const { return list_; }

    // True when the box shows `text` whole, without "…".
    bool shows_whole(const QString& text) const;

    // As wide as the longest choice (options and fit texts) with the arrow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class drop_down_list;
    void option_clicked(int index);
    QRect label_rect() const;

    QStringList options_;
    QStringList fit_texts_;
    int min_width_ = 0;
    int selected_ = 0;
    bool pressed_ = false;
    QPointer<drop_down_list> list_;
    uint16_t list_bg_ = 0x4A49;
    uint16_t list_text_ = 0xFFFF;
    uint16_t list_selected_ = 0x2196;
    QFont list_font_;
};

// The open list: a full-surface transparent layer (a press on it closes the
// list) holding the option box under the drop-down.
class drop_down_list : public QWidget {
public:
    drop_down_list(drop_down* owner, QWidget* surface);

    // The option box, in the layer's coordinates.
    QRect box_rect() const { return box_; }
    // The rectangle of option `index` in the layer's coordinates.
    QRect option_rect(int index) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int option_at(QPoint p) const;

    drop_down* owner_;
    QRect box_;
    int row_height_ = 0;
    int pressed_ = -1;
};

} // namespace vk
