// The dialogs of the system view's buttons (change password, lock, factory
// reset) and what the mixer's answers do to them. One object lives from
// start-up, so the lock form appears whenever the mixer reports itself
// locked, whichever page is shown.
#pragma once

#include <QPointer>
#include <vector>

#include "base/signal.h"

#include "pages/settings/lock_dialog.h"
#include "pages/settings/password_dialog.h"
#include "pages/settings/reset_dialog.h"
#include "pages/settings/settings_env.h"

namespace vk {

class admin_dialogs : public system_dialogs {
public:
    // Follows the mixer's lock state and its answers to the password change
    // and the factory reset.
    explicit admin_dialogs(page_services& s);

    // The view the change-password dialog covers.
    void set_system_view(QWidget* view) { system_view_ = view; }

    void change_password_open() override;
    void lock_open() override { lock_.open(true); }
    void factory_reset_open() override { reset_.open(); }
    void close_on_enter() override;

    password_dialog& password() { return password_; }
    lock_dialog& lock() { return lock_; }
    reset_dialog& reset() { return reset_; }

private:
    password_dialog password_;
    lock_dialog lock_;
    reset_dialog reset_;
    QPointer<QWidget> system_view_;
    std::vector<scoped_connection> connections_;
};

} // namespace vk
