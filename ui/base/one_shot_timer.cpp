#include "ui/base/one_shot_timer.h"

namespace vk {

void one_shot_timer::arm(int ms) {
    if (timer_ != nullptr) return;
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    timer_->setInterval(ms);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fire(); });
    timer_->start();
}

void one_shot_timer::fire() {
    if (timer_ == nullptr) return;
    // The timer may be the sender of the running timeout: let Qt delete it,
    // stopped and silent.
    QTimer* done = timer_.release();
    done->stop();
    done->disconnect();
    done->deleteLater();
    action_();
}

} // namespace vk
