/*
 * Wires the simulator together and brings it up. The constructor links the parts by reference and
 * hands them their options, start opens the transports, and ready_line reports where they listen.
 * The UDP, TCP and serial objects all share one hub, and the media timer broadcasts through it
 * too. Call start before ready_line, which reads the ports from the listening objects.
 */
#include "tools/sim/sim_app.h"

#include <QCoreApplication>
#include <QHostAddress>

#include "tools/sim/factory_image.h"

namespace vk::sim {

namespace {

constexpr int media_second_ms = 1000;

admin_defaults admin_from(const sim_options& o) {
    admin_defaults d;
    d.device_name = o.name;
    d.password = o.password;
    return d;
}

std::string endpoint(const std::string& address, quint16 port) {
    return address + ":" + std::to_string(port);
}

} // namespace

// Members are built in the order the class declares them, and many take references to earlier
// ones: responder_ needs scenes_ and lights_, hub_ needs responder_ and faults_. Moving a
// declaration can break that chain.
sim_app::sim_app(const sim_options& options)
    : options_(options), log_(options.verbose), state_(factory_table()),
      admin_(admin_from(options)), media_(media_disk::sample()), scenes_(state_),
      responder_(state_, admin_, media_, scenes_, lights_), faults_(options.seed),
      hub_(responder_, faults_, log_), activity_(state_, responder_, hub_),
      commands_({state_, admin_, media_, lights_, responder_, hub_, activity_, log_}),
      control_(commands_, [] { QCoreApplication::quit(); }), udp_(hub_, log_) {
    responder_config& c = responder_.config();
    c.product = static_cast<uint16_t>(options.product);
    c.revision = static_cast<uint8_t>(options.revision);
    // Acting as the datacenter implies answering the probe, so either option is enough.
    c.probe_reply = options.probe_reply || options.datacenter;
    c.reset_code = options.reset_code;
    faults_.set(options.faults);
    hub_.set_client_timeout_ms(static_cast<uint64_t>(options.client_timeout_ms));
    activity_.set_meters(options.meter_ms, options.push_meters);
    activity_.set_script(options.script_id, options.script_ms);
    connect(&media_timer_, &QTimer::timeout, this, [this] { media_second(); });
}

bool sim_app::start(std::string& error) {
    if (!open_network(error)) return false;
    if (options_.serial) {
        serial_ = std::make_unique<pty_serial>(hub_, log_);
        if (!serial_->open(options_.serial_link, error)) return false;
    }
    // A negative port means no control port. The listener binds to the local host whatever address
    // the other transports use.
    if (options_.control_port >= 0 &&
        !control_.listen(QHostAddress::LocalHost, static_cast<quint16>(options_.control_port),
                         error))
        return false;
    // Standard input and the timer come last, so neither starts when a transport has failed to
    // open.
    if (options_.read_stdin) control_.read_stdin();
    media_timer_.start(media_second_ms);
    return true;
}

bool sim_app::open_network(std::string& error) {
    const QHostAddress address(QString::fromStdString(options_.address));
    // QHostAddress parses numeric addresses only, so a host name such as localhost is null here
    // and refused, not looked up.
    if (address.isNull()) {
        error = "not an address: " + options_.address;
        return false;
    }
    if (!address.isLoopback() && !options_.allow_nonlocal) {
        error = "refusing " + options_.address +
                ": outside 127.0.0.0/8; add --allow-nonlocal to listen there on purpose";
        return false;
    }
    if (!udp_.listen(address, static_cast<quint16>(options_.udp_port), options_.allow_nonlocal,
                     error))
        return false;
    if (options_.datacenter) {
        tcp_ = std::make_unique<tcp_server>(hub_, log_);
        if (!tcp_->listen(address, static_cast<quint16>(options_.tcp_port), error)) return false;
    }
    return true;
}

void sim_app::media_second() {
    // The tick comes before the quiet test, so the player still advances when its frames are
    // dropped.
    const std::vector<bytes> frames = media_.tick();
    if (options_.quiet_media && !options_.media_status) return;
    for (const bytes& frame : frames)
        hub_.broadcast(frame);
}

std::string sim_app::ready_line() const {
    // Ports are asked of the servers, not taken from the options, so a request for port 0 shows
    // the port picked.
    std::string line = "ready udp=" + endpoint(options_.address, udp_.port());
    if (tcp_) line += " tcp=" + endpoint(options_.address, tcp_->port());
    if (serial_) line += " serial=" + serial_->path();
    if (options_.control_port >= 0) line += " control=" + endpoint("127.0.0.1", control_.port());
    return line;
}

} // namespace vk::sim
