/*
 * Lays a nested view switcher over a page and shows or hides it as one piece. An event filter on
 * the page keeps both widgets at the page's size, since no layout does it. Keys are taken only
 * while the overlay is shown, whereas forward() reaches the current overlay page either way.
 */
#include "ui/kit/overlay_switcher.h"

#include <QEvent>

#include "platform/input_map.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/toast.h"
#include "ui/kit/page_view.h"
#include "ui/kit/view_switcher.h"

namespace vk {

overlay_switcher::overlay_switcher(QWidget* page, const std::vector<int>& ids) : QWidget(page) {
    obj_set_ignore_layout(this);
    setGeometry(page->rect());
    page->installEventFilter(this);
    switcher_ = view_switcher_create(this, ids);
    switcher_->setGeometry(rect());
    obj_set_hidden(this, true);
}

bool overlay_switcher::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        switcher_->setGeometry(rect());
    }
    return QWidget::eventFilter(watched, e);
}

void overlay_switcher::prepare(int id, int argument) {
    view_switcher_show(switcher_, id, argument);
}

void overlay_switcher::show_page(int id, int argument) {
    obj_set_hidden(this, false);
    // Widgets added to the page since construction would otherwise cover the overlay.
    ui_bring_to_front(this);
    view_switcher_show(switcher_, id, argument);
}

void overlay_switcher::close() {
    // Only hides: the inner page stays current and gets no leave(), so showing the same id again
    // brings update() without enter().
    obj_set_hidden(this, true);
}

int overlay_switcher::current_id() const {
    return view_switcher_current_id(switcher_);
}

bool overlay_switcher::take_key(uint32_t key) {
    if (!shown()) return false;
    // The flag bit is masked off for the comparison only; the overlay page receives the key with
    // it.
    if ((key & ~desktop_key_flag) == ui_key_esc)
        close();
    else
        forward([key](page_view& v) { v.key(key); });
    return true;
}

void overlay_switcher::forward(const std::function<void(page_view&)>& fn) const {
    view_switcher_forward(switcher_, fn);
}

bool overlay_close(QWidget* w) {
    // The walk starts at `w` itself and stops at the nearest switcher, so an outer one stays open.
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (auto* overlay = dynamic_cast<overlay_switcher*>(p)) {
            overlay->close();
            return true;
        }
    }
    return false;
}

} // namespace vk
