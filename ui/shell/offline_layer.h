// The offline marking: one layer over the page area (the root switcher) that
// dims whatever page shows, and a badge saying that the values may be out of
// date, or how far the resync after reconnection has come. The badge sits in
// the navigation bar's free stretch between the tabs and the tools, where it
// covers nothing (the page's top with no bar). Both let clicks through, so
// the user can still move between pages and look; the edit gate refuses the
// changes themselves.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vk {

class offline_layer : public QWidget {
public:
    // Lies over `page_area`, a widget inside `surface`, and follows it.
    offline_layer(QWidget* surface, QWidget* page_area);

    void set_text(const QString& text, uint16_t border_color);
    const QString& text() const { return text_; }
    // The badge widget, over the surface.
    QWidget* badge() const { return badge_; }
    ~offline_layer() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow_page_area();
    void place_badge();

    QPointer<QWidget> page_area_;
    QPointer<QWidget> badge_;
    QString text_;
    uint16_t border_color_ = 0;
};

// Shows the layer over the root switcher with `text` (made on first use) and
// raises it; a later call only changes the text.
offline_layer* offline_layer_show(const QString& text, uint16_t border_color);
void offline_layer_hide();
// The layer, or null while it is hidden.
offline_layer* offline_layer_get();

} // namespace vk
