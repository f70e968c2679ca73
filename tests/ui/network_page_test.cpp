// The network view over the real engine: the three queries on entry, the
// answers filling both sides, the DHCP boxes, the address check, the access
// point's key rules, the station's addressing, the network picker and the
// mixer's results of a settings command.
#include "model/text_checks.h"
#include "pages/settings/address_block.h"
#include "pages/settings/network_page.h"
#include "pages/settings/ssid_picker.h"
#include "settings_page_support.h"
#include "ui/base/image_icon.h"
#include "ui/base/theme.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/text_field.h"

namespace vk {
namespace {

using test::click;
using test::settle;

const char* const network_queries[] = {
    "ETH_DHCP=\nETH_IP=\nETH_NETMASK=\nETH_GATEWAY=\nETH_DNS=\n",
    "AP_SSID=\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\nAPIP=\nDOMAIN=\n",
    "WIFI_MODE=\nWIFI_DHCP=\nWIFI_IP=\nWIFI_NETMASK=\nWIFI_GATEWAY=\nWIFI_DNS=\nWIFI_STATE=\n",
};

class network_page_test : public test::settings_page_test {
protected:
    void SetUp() override {
        test::settings_page_test::SetUp();
        tr_set_locale("en");
        open_settings();
        show_entry(2);
        ASSERT_NE(view(), nullptr);
    }
    network_view* view() const {
        return page_of<network_view>::view(settings_view_widget(page_network));
    }
    void answer(const std::string& text) { receive(vk_test::text_frame(57, text)); }
    // The scan reply: a count, then the names each ended by a NUL.
    void scan_reply(const std::vector<std::string>& names) {
        vk_test::bytes payload{static_cast<uint8_t>(names.size())};
        for (const std::string& n : names) {
            payload.insert(payload.end(), n.begin(), n.end());
            payload.push_back(0);
        }
        receive(vk_test::frame(56, payload));
        settle(); // the new entries are laid out and shown
    }
    std::vector<std::string> values(const address_block& b) const {
        std::vector<std::string> out;
        for (int f = 0; f < address_block::field_count; ++f)
            out.push_back(b.at(static_cast<address_block::field>(f))->value());
        return out;
    }
    bool editable(const address_block& b) const {
        return b.at(address_block::ip)->editable() && b.at(address_block::dns)->editable();
    }
    QString message() const { return test::message_text(surface.get()); }
    // The message boxes go, so the next one shown is the only one.
    void close_messages() {
        for (cover* box : surface->findChildren<cover*>(Qt::FindDirectChildrenOnly))
            if (box->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete box;
    }
};

TEST_F(network_page_test, entering_asks_for_every_setting_and_the_answers_fill_the_view) {
    EXPECT_EQ(sent_texts(57),
              std::vector<std::string>(std::begin(network_queries), std::end(network_queries)));
    network_view* v = view();
    EXPECT_FALSE(v->picker().is_open());
    EXPECT_TRUE(v->wired().dhcp()->isChecked());
    EXPECT_EQ(values(v->wired()),
              (std::vector<std::string>{"0.0.0.0", "0.0.0.0", "0.0.0.0", "8.8.8.8"}));
    EXPECT_FALSE(editable(v->wired()));
    EXPECT_TRUE(v->ap_option()->isChecked());
    EXPECT_TRUE(v->ap_view()->isVisible());
    EXPECT_FALSE(v->wifi_state()->isVisible());

    answer("ETH_DHCP=off\nETH_IP=192.168.1.20\nETH_NETMASK=255.255.255.0\n"
           "ETH_GATEWAY=192.168.1.1\nETH_DNS=1.1.1.1\n");
    EXPECT_FALSE(v->wired().dhcp()->isChecked());
    EXPECT_TRUE(editable(v->wired()));
    EXPECT_EQ(values(v->wired()), (std::vector<std::string>{"192.168.1.20", "255.255.255.0",
                                                            "192.168.1.1", "1.1.1.1"}));
    answer("AP_SSID=Stage\nAP_KEY=secret99\nSTA_SSID=Venue\nSTA_KEY=hidden12\nAPIP=192.168.4.1\n"
           "DOMAIN=vkm50.local\n");
    EXPECT_EQ(v->ap_name()->text(), QString("Stage"));
    EXPECT_EQ(v->ap_key()->text(), QString("********"));
    EXPECT_EQ(v->ap_key()->value(), "secret99");
    EXPECT_EQ(v->station_ssid()->text(), QString("Venue"));
    EXPECT_EQ(v->ap_address()->text(), QString("IP: 192.168.4.1"));
    EXPECT_EQ(v->ap_url()->text(), QString("URL: http://vkm50.local/"));
    for (const QLabel* label : v->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("hidden12")); // the station key is never kept

    answer("WIFI_MODE=sta\nWIFI_DHCP=off\nWIFI_IP=10.0.0.5\nWIFI_NETMASK=255.0.0.0\n"
           "WIFI_GATEWAY=10.0.0.1\nWIFI_DNS=10.0.0.2\nWIFI_STATE=up\n");
    EXPECT_TRUE(v->station_option()->isChecked());
    EXPECT_FALSE(v->ap_option()->isChecked());
    EXPECT_TRUE(v->station_view()->isVisible());
    EXPECT_FALSE(v->ap_view()->isVisible());
    EXPECT_TRUE(v->wifi_state()->isVisible());
    EXPECT_EQ(v->wifi_icon()->source(), "res/setting/png_icon_wifi_conn.png");
    EXPECT_EQ(v->wifi_icon()->recolor(), theme::green);
    EXPECT_EQ(values(v->station()),
              (std::vector<std::string>{"10.0.0.5", "255.0.0.0", "10.0.0.1", "10.0.0.2"}));
    EXPECT_TRUE(editable(v->station()));

    answer("WIFI_STATE=down\nDOMAIN=\nWIFI_MODE=ap\n");
    EXPECT_EQ(v->wifi_icon()->source(), "res/setting/png_icon_wifi_disconn.png");
    EXPECT_EQ(v->wifi_icon()->recolor(), theme::red);
    EXPECT_EQ(v->ap_url()->text(), QString("URL: "));
    EXPECT_TRUE(v->ap_view()->isVisible());
    EXPECT_TRUE(sent_texts(58).empty()); // answers send nothing
}

// Checking a DHCP box resets its four fields and greys them; unchecking makes
// them editable again, still at 0.0.0.0.
TEST_F(network_page_test, a_dhcp_box_resets_and_greys_its_fields) {
    answer("ETH_DHCP=off\nETH_IP=192.168.1.20\nWIFI_MODE=sta\nWIFI_DHCP=off\nWIFI_IP=10.0.0.5\n");
    const std::vector<std::string> zeros(4, "0.0.0.0");
    for (address_block* b : {&view()->wired(), &view()->station()}) {
        ASSERT_TRUE(editable(*b));
        click(b->dhcp());
        EXPECT_TRUE(b->dhcp()->isChecked());
        EXPECT_EQ(values(*b), zeros);
        EXPECT_FALSE(editable(*b));
        click(b->at(address_block::ip));
        EXPECT_FALSE(text_entry_is_open());
        click(b->dhcp());
        EXPECT_FALSE(b->dhcp()->isChecked());
        EXPECT_TRUE(editable(*b));
        EXPECT_EQ(values(*b), zeros);
    }
}

// Only four dotted parts of 0 ... 255 are taken; anything else is dropped
// without a word and the field keeps its address.
TEST_F(network_page_test, address_fields_take_only_dotted_addresses) {
    struct address_case {
        const char* typed;
        bool taken;
    };
    const address_case cases[] = {
        {"192.168.1.20", true},      {"0.0.0.0", true},     {"255.255.255.255", true},
        {"256.1.1.1", false},        {"1.2.3.300", false},  {"1.2.3", false},
        {"1.2.3.4.5", false},        {"1.2.3.4x", false},   {" 1.2.3.4", false},
        {"+1.2.3.4", false},         {"-1.2.3.4", false},   {"1..2.3.4", false},
        {"1.2.3.", false},           {"1234.1.1.1", false}, {"a.b.c.d", false},
        {"1.2.3.4\n5.6.7.8", false},
    };
    answer("ETH_DHCP=off\nWIFI_MODE=sta\nWIFI_DHCP=off\n");
    for (const address_case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(text_is_dotted_quad(c.typed), c.taken);
        for (address_block* b : {&view()->wired(), &view()->station()}) {
            for (int f = 0; f < address_block::field_count; ++f) {
                text_field* field = b->at(static_cast<address_block::field>(f));
                field->set_value("10.0.0.1");
                enter_text(field, QString::fromUtf8(c.typed));
                EXPECT_EQ(field->value(), c.taken ? c.typed : "10.0.0.1");
            }
        }
    }
    EXPECT_EQ(message(), QString());
}

TEST_F(network_page_test, wired_and_station_ok_send_their_addressing) {
    answer("WIFI_MODE=sta\n");
    click(view()->wired_ok());
    click(view()->station().dhcp());
    const std::vector<std::string> fixed = {"10.1.2.3", "255.255.0.0", "10.1.0.1", "9.9.9.9"};
    for (int f = 0; f < address_block::field_count; ++f)
        enter_text(view()->station().at(static_cast<address_block::field>(f)),
                   QString::fromStdString(fixed[static_cast<size_t>(f)]));
    click(view()->station_ok());
    EXPECT_EQ(sent_texts(58),
              (std::vector<std::string>{
                  "ETH_DHCP=on\nETH_IP=0.0.0.0\nETH_NETMASK=0.0.0.0\nETH_GATEWAY=0.0.0.0\n"
                  "ETH_DNS=8.8.8.8\n",
                  "WIFI_MODE=sta\nWIFI_DHCP=off\nWIFI_IP=10.1.2.3\nWIFI_NETMASK=255.255.0.0\n"
                  "WIFI_GATEWAY=10.1.0.1\nWIFI_DNS=9.9.9.9\n"}));
}

// The key opens empty in the entry's password mode and shows one "*" per
// character. Seven characters are refused at OK; eight are sent. Texts the
// mixer could not read as one value are refused when typed.
TEST_F(network_page_test, the_access_point_key_has_at_least_8_characters) {
    struct key_case {
        QString typed;
        QString message;  // shown when typed or at OK; empty: none
        std::string sent; // empty: nothing
    };
    const std::string ap = "WIFI_MODE=ap\nAP_SSID=Stage\nAP_KEY=";
    const key_case cases[] = {
        {"1234567", "Password must be at least 8 characters!", ""},
        {"12345678", "", ap + "12345678\n"},
        {"密码密码密码密码", "", ap + "密码密码密码密码\n"},
        {QString(63, 'k'), "", ap + std::string(63, 'k') + "\n"},
        {QString(64, 'k'), "At most 63 bytes.", ""},
        {"12345678\nETH_IP=6.6.6.6", "Line breaks and NUL characters are not allowed.", ""},
    };
    answer("AP_SSID=Stage\nAP_KEY=\n");
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        port->sent.clear();
        view()->ap_key()->set_value("");
        click(view()->ap_key());
        ASSERT_TRUE(text_entry_is_open());
        EXPECT_EQ(text_entry_box()->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(text_entry_box()->text().isEmpty());
        type_and_enter(c.typed);
        const bool taken = !view()->ap_key()->value().empty();
        if (taken) {
            EXPECT_EQ(view()->ap_key()->text(), QString(c.typed.toUcs4().size(), '*'));
            click(view()->ap_ok());
        }
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(sent_texts(58),
                  c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        close_messages();
    }
    // Leaving the view forgets the key; the next entry asks for it again.
    view()->ap_key()->set_value("secret99");
    show_entry(4);
    EXPECT_EQ(view()->ap_key()->value(), "");
}

TEST_F(network_page_test, the_picker_joins_a_scanned_network) {
    answer("WIFI_MODE=sta\n");
    network_view* v = view();
    ssid_picker& picker = v->picker();
    click(v->wifi_state());
    ASSERT_TRUE(picker.is_open());
    port->sent.clear();
    click(picker.refresh_button());
    const vk_test::bytes scan_request{0x80, 0x03, 0x38, 0x0A, 0x71};
    EXPECT_EQ(port->sent, std::vector<vk_test::bytes>{scan_request});
    scan_reply({"Studio", "Stage-5G", "排练室"});
    ASSERT_EQ(picker.entries().size(), 3u);

    // Nothing checked: nothing is sent and the picker closes.
    click(picker.confirm_button());
    EXPECT_FALSE(picker.is_open());
    EXPECT_TRUE(sent_texts(58).empty());

    click(v->wifi_state());
    click(picker.entries()[2]);
    click(picker.entries()[0]);
    EXPECT_FALSE(picker.entries()[2]->isChecked());
    enter_text(picker.password(), "pass word 1");
    EXPECT_EQ(picker.password()->text(), QString(11, '*'));
    click(picker.confirm_button());
    EXPECT_EQ(sent_texts(58),
              std::vector<std::string>{"WIFI_MODE=sta\nSTA_SSID=Studio\nSTA_KEY=pass word 1\n"});
    EXPECT_EQ(v->station_ssid()->text(), QString("Studio"));
    EXPECT_FALSE(picker.is_open());
    EXPECT_EQ(picker.password()->value(), ""); // forgotten on closing

    // "刷新" empties the list before the new names come.
    click(v->wifi_state());
    click(picker.refresh_button());
    EXPECT_TRUE(picker.entries().empty());
}

// A click on the dark cover closes the picker, one on its box does not; a
// scanned name that would add a line of its own to the command is refused.
TEST_F(network_page_test, the_picker_closes_on_the_cover_and_refuses_unsafe_names) {
    answer("WIFI_MODE=sta\n");
    ssid_picker& picker = view()->picker();
    click(view()->wifi_state());
    test::click_at(surface.get(), picker.panel()->mapTo(surface.get(), QPoint(30, 30)));
    EXPECT_TRUE(picker.is_open());
    test::click_at(surface.get(), picker.layer()->mapTo(surface.get(), QPoint(5, 5)));
    EXPECT_FALSE(picker.is_open());

    click(view()->wifi_state());
    scan_reply({"Evil\nETH_DHCP=off"});
    ASSERT_EQ(picker.entries().size(), 1u);
    click(picker.entries()[0]);
    click(picker.confirm_button());
    EXPECT_TRUE(sent_texts(58).empty());
    EXPECT_EQ(test::toast_text(), QString("Line breaks and NUL characters are not allowed."));
    EXPECT_EQ(view()->station_ssid()->text(), QString());
}

TEST_F(network_page_test, the_mixers_result_says_whether_the_settings_were_saved) {
    struct result_case {
        const char* text;
        QString message;
    };
    const result_case cases[] = {
        {"ETH_DHCP=off\nRESULT=OK\n", "Configuration saved!\nTake effect after reboot!"},
        {"ETH_IP=10.0.0.9\n", "Configuration saved!\nTake effect after reboot!"},
        {"RESULT=ERR\n", "Save fail!"},
    };
    for (const result_case& c : cases) {
        SCOPED_TRACE(c.text);
        click(view()->wired_ok()); // each result answers a save
        receive(vk_test::text_frame(58, c.text));
        EXPECT_EQ(message(), c.message);
        close_messages();
    }
}

} // namespace
} // namespace vk
