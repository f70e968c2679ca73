// The system view's dialogs over the real engine: the password rules and the
// change command, lock and unlock following the mixer's lock state, the
// locked program holding everything back, and the factory reset's counter.
#include "model/admin_messages.h"
#include "pages/settings/admin_dialogs.h"
#include "settings_page_support.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/text_field.h"

namespace vk {
namespace {

using test::click;
using test::settle;

class admin_dialogs_test : public test::settings_page_test {
protected:
    void SetUp() override {
        test::settings_page_test::SetUp();
        tr_set_locale("en");
        open_settings();
        show_entry(4);
        ASSERT_NE(dialogs(), nullptr);
        env.system = dialogs(); // the system view's buttons open the real dialogs
        port->sent.clear();
    }
    admin_dialogs* dialogs() const { return &shared->dialogs(); }
    password_dialog& password() const { return dialogs()->password(); }
    lock_dialog& lock() const { return dialogs()->lock(); }
    reset_dialog& reset() const { return dialogs()->reset(); }
    void result(const std::string& text) { receive(vk_test::text_frame(58, text)); }
};

// Each field takes at most 8 characters and no blank; the entry opens empty
// in password mode and the field shows one "*" per character.
TEST_F(admin_dialogs_test, password_fields_refuse_long_and_blank_passwords) {
    struct typed_case {
        QString typed;
        QString refusal; // empty: taken
    };
    const typed_case cases[] = {
        {"12345678", ""},
        {"123456789", "Password length must not exceed 8 characters."},
        {"pa ss", "Password cannot contain spaces."},
        {"tab\there", "Password cannot contain spaces."},
        {"new\nline", "Password cannot contain spaces."},
        {"密码八个字符好的", ""},
        {"", ""},
    };
    dialogs()->change_password_open();
    ASSERT_TRUE(password().is_open());
    for (int f = 0; f < password_dialog::field_count; ++f) {
        text_field* field = password().at(static_cast<password_dialog::field>(f));
        for (const typed_case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            toast_hide();
            field->set_value("before");
            click(field);
            ASSERT_TRUE(text_entry_is_open());
            EXPECT_EQ(text_entry_box()->echoMode(), QLineEdit::Password);
            EXPECT_TRUE(text_entry_box()->text().isEmpty());
            type_and_enter(c.typed);
            EXPECT_EQ(test::toast_text(), c.refusal);
            EXPECT_EQ(field->value(), c.refusal.isEmpty() ? c.typed.toStdString() : "before");
            EXPECT_EQ(
                field->text(),
                QString(static_cast<int>(QString::fromStdString(field->value()).toUcs4().size()),
                        '*'));
        }
    }
    EXPECT_TRUE(sent_texts(58).empty());
}

TEST_F(admin_dialogs_test, change_password_sends_the_pair_and_closes_when_the_mixer_agrees) {
    dialogs()->change_password_open();
    enter_text(password().at(password_dialog::current), "old1");
    enter_text(password().at(password_dialog::fresh), "new1");
    enter_text(password().at(password_dialog::confirm), "new2");
    click(password().change_button());
    EXPECT_EQ(test::toast_text(), QString("Passwords do not match. Please try again."));
    EXPECT_TRUE(sent_texts(58).empty());

    toast_hide();
    enter_text(password().at(password_dialog::confirm), "new1");
    click(password().change_button());
    EXPECT_EQ(sent_texts(58), std::vector<std::string>{"CMD=CHGPWD\nPWD=old1\nNEWPWD=new1"});
    result("CMD=CHGPWD\nRESULT=ERR\n");
    EXPECT_TRUE(password().is_open());
    EXPECT_EQ(test::toast_text(), QString("change password fail!"));
    // A second result of the same request is not acted on; a second try is.
    toast_hide();
    result("CMD=CHGPWD\nRESULT=OK\n");
    EXPECT_TRUE(password().is_open());
    click(password().change_button());
    result("CMD=CHGPWD\nRESULT=OK\n");
    EXPECT_FALSE(password().is_open());
    EXPECT_EQ(test::toast_text(), QString("change password success!"));
    for (int f = 0; f < password_dialog::field_count; ++f)
        EXPECT_EQ(password().at(static_cast<password_dialog::field>(f))->value(), "");
}

// New and confirm both left empty: the command carries an empty NEWPWD.
TEST_F(admin_dialogs_test, an_empty_pair_sends_an_empty_new_password) {
    dialogs()->change_password_open();
    enter_text(password().at(password_dialog::current), "old1");
    click(password().change_button());
    EXPECT_EQ(sent_texts(58), std::vector<std::string>{"CMD=CHGPWD\nPWD=old1\nNEWPWD="});
}

// Every opening starts empty; entering the system view closes the password
// and factory-reset dialogs.
TEST_F(admin_dialogs_test, dialogs_open_empty_and_close_on_entering_the_system_view) {
    dialogs()->change_password_open();
    enter_text(password().at(password_dialog::current), "old1");
    click(password().cancel_button());
    EXPECT_FALSE(password().is_open());
    dialogs()->change_password_open();
    EXPECT_EQ(password().at(password_dialog::current)->value(), "");
    EXPECT_EQ(password().at(password_dialog::current)->text(), QString());

    // The reset dialog covers the whole surface: the panel's home key leaves.
    dialogs()->factory_reset_open();
    ASSERT_TRUE(reset().is_open());
    receive(vk_test::pairs_frame(96, {{1, 6}}));
    ASSERT_EQ(ui_current_page_id(), page_home);
    open_settings();
    show_entry(4);
    EXPECT_FALSE(password().is_open());
    EXPECT_FALSE(reset().is_open());
}

// Lock, then the mixer reports locked while the dialog is open in lock mode:
// it turns into the unlock form without cancel. A wrong password leaves it;
// the mixer's unlock closes it.
TEST_F(admin_dialogs_test, lock_and_unlock_follow_the_mixers_lock_state) {
    dialogs()->lock_open();
    ASSERT_TRUE(lock().is_open());
    EXPECT_EQ(lock().title()->text(), QString("Lock the mixer"));
    EXPECT_TRUE(lock().cancel_button()->isVisible());
    EXPECT_EQ(lock().action_button()->label()->text(), QString("Lock"));
    enter_text(lock().password(), "1234");
    EXPECT_EQ(lock().password()->text(), QString("****"));
    click(lock().action_button());
    EXPECT_EQ(sent_texts(58), std::vector<std::string>{"CMD=CHGLOCK\nPWD=1234\nLOCK=ON"});
    EXPECT_TRUE(requested(id_lock_state));

    push({{id_lock_state, 1}});
    EXPECT_TRUE(lock().is_open());
    EXPECT_TRUE(lock().unlock_mode());
    EXPECT_FALSE(lock().cancel_button()->isVisible());
    EXPECT_EQ(lock().action_button()->label()->text(), QString("Unlock"));
    EXPECT_EQ(lock().title()->text(),
              QString("The mixer is locked: enter the password to unlock it"));
    EXPECT_EQ(lock().password()->value(), "");
    EXPECT_TRUE(table.panel_locked());

    port->sent.clear();
    enter_text(lock().password(), "wrong");
    click(lock().action_button());
    EXPECT_EQ(sent_texts(58), std::vector<std::string>{"CMD=CHGLOCK\nPWD=wrong\nLOCK=OFF"});
    result("CMD=CHGLOCK\nRESULT=ERR\n");
    EXPECT_EQ(test::toast_text(), QString("fail!"));
    EXPECT_TRUE(lock().is_open());
    EXPECT_TRUE(lock().unlock_mode());

    push({{id_lock_state, 0}});
    EXPECT_FALSE(lock().is_open());
    EXPECT_FALSE(table.panel_locked());
    EXPECT_EQ(lock().password()->value(), "");
}

// Each dialog puts "Cancel" on the left and its action on the right.
TEST_F(admin_dialogs_test, cancel_sits_left_of_the_action_in_every_dialog) {
    const auto left_of = [](const QWidget* a, const QWidget* b) {
        return a->mapTo(a->window(), QPoint(a->width(), 0)).x() <=
               b->mapTo(b->window(), QPoint()).x();
    };
    dialogs()->change_password_open();
    settle();
    EXPECT_TRUE(left_of(password().cancel_button(), password().change_button()));
    password().close();
    dialogs()->lock_open();
    settle();
    EXPECT_TRUE(left_of(lock().cancel_button(), lock().action_button()));
    lock().close();
    dialogs()->factory_reset_open();
    settle();
    EXPECT_TRUE(left_of(reset().cancel_button(), reset().confirm_button()));
}

TEST_F(admin_dialogs_test, the_lock_password_takes_at_most_11_characters) {
    struct typed_case {
        QString typed;
        QString refusal;
    };
    const typed_case cases[] = {
        {"12345678901", ""},
        {"123456789012", "Password length must not exceed 11 characters."},
        {"with space", ""},
    };
    dialogs()->lock_open();
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        toast_hide();
        lock().password()->set_value("before");
        enter_text(lock().password(), c.typed);
        EXPECT_EQ(test::toast_text(), c.refusal);
        EXPECT_EQ(lock().password()->value(),
                  c.refusal.isEmpty() ? c.typed.toStdString() : "before");
    }
}

// Locked from the mixer while a layer is shown and a name is being typed: the
// entry closes, the unlock form covers everything and the panel's keys do
// nothing. Unlocking asks again for what the layer shows.
TEST_F(admin_dialogs_test, the_locked_program_holds_everything_back_until_unlocked) {
    ui_show_page(page_home_layer, 0);
    settle();
    QWidget* somewhere = layers()->strip(0, 0);
    text_entry_open([](QWidget*, int, uint8_t, const char*) {}, nullptr, somewhere, -1, 0, "x");
    push({{id_lock_state, 1}});
    EXPECT_FALSE(text_entry_is_open());
    ASSERT_TRUE(lock().is_open());
    EXPECT_EQ(lock().layer()->geometry(), surface->rect());
    EXPECT_EQ(surface->childAt(surface->width() / 2, 5), lock().layer());
    receive(vk_test::pairs_frame(96, {{1, 6}})); // the panel's home key
    EXPECT_EQ(ui_current_page_id(), page_home_layer);

    table.read_set().clear_all();
    const uint16_t fader = param_id_of(kind_input, 0, input_fn::fader);
    push({{id_lock_state, 0}});
    EXPECT_FALSE(lock().is_open());
    EXPECT_TRUE(requested(fader));
    receive(vk_test::pairs_frame(96, {{1, 6}}));
    EXPECT_EQ(ui_current_page_id(), page_home);
}

TEST_F(admin_dialogs_test, the_factory_reset_counts_seconds_until_the_mixer_answers) {
    dialogs()->factory_reset_open();
    ASSERT_TRUE(reset().is_open());
    EXPECT_TRUE(reset().question()->isVisible());
    EXPECT_FALSE(reset().progress()->isVisible());
    click(reset().confirm_button());
    EXPECT_EQ(port->sent, std::vector<vk_test::bytes>{vk_test::pairs_frame(
                              3, {{factory_reset_id, factory_reset_confirm}})});
    EXPECT_FALSE(reset().question()->isVisible());
    EXPECT_FALSE(reset().confirm_button()->isVisible());
    EXPECT_TRUE(reset().cancel_button()->isVisible());
    const QString waiting = "Factory reset in progress...\nPlease wait for a few seconds.(%1)";
    for (int second = 0; second <= 2; ++second)
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reset().progress()->text() == waiting.arg(second); }, wait_ms))
            << reset().progress()->text().toStdString();
    result("CMD=RESET\nRESULT=OK\n");
    EXPECT_FALSE(reset().is_open());
    EXPECT_FALSE(reset().timer().isActive());
    EXPECT_EQ(test::toast_text(),
              QString("Factory settings restored successfully!\nThe device will restart "
                      "automatically."));

    // A refusal ends it too; so does "取消" while it waits (each once the
    // modal toast before it is gone).
    toast_hide();
    dialogs()->factory_reset_open();
    click(reset().confirm_button());
    EXPECT_EQ(reset().progress()->text(), waiting.arg(0));
    result("CMD=RESET\nRESULT=ERR\n");
    EXPECT_FALSE(reset().is_open());
    EXPECT_EQ(test::toast_text(), QString("Factory reset failed!"));
    toast_hide();
    dialogs()->factory_reset_open();
    click(reset().confirm_button());
    click(reset().cancel_button());
    EXPECT_FALSE(reset().is_open());
    EXPECT_FALSE(reset().timer().isActive());
}

} // namespace
} // namespace vk
