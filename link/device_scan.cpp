/*
 * Runs a scan as a chain of two timers fed by one UDP socket. start() sends the request to each
 * readable target and starts the pause; when the pause ends the silence timer starts, and
 * datagrams from asked addresses restart it until it runs out and finish() hands over the list.
 * Replies are matched against the asked targets before their content is checked.
 */
#include "link/device_scan.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <cstdlib>

namespace vk {

namespace {

constexpr int reply_max = 256;

std::vector<adapter_info> system_adapters() {
    std::vector<adapter_info> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        adapter_info info;
        info.description = iface.humanReadableName().toStdString();
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
            // Only the first IPv4 address is taken; an adapter without one stays at 0 and gets no
            // broadcast target.
            info.ipv4 = entry.ip().toIPv4Address();
            break;
        }
        out.push_back(info);
    }
    return out;
}

} // namespace

std::vector<std::string> device_scan_targets() {
    const char* configured = std::getenv("VKM50_DISCOVERY");
    const std::string list = configured != nullptr ? configured : "";
    // The adapters are looked at only when the setting names no address.
    std::vector<std::string> targets = discovery_targets(list, {});
    return targets.empty() ? discovery_targets(list, system_adapters()) : targets;
}

device_scan::device_scan() {
    pause_.setSingleShot(true);
    silence_.setSingleShot(true);
    QObject::connect(&pause_, &QTimer::timeout, [this] { silence_.start(scan_silence_ms); });
    QObject::connect(&silence_, &QTimer::timeout, [this] { finish(); });
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { read_replies(); });
}

bool device_scan::start(const std::vector<std::string>& targets, finished_fn done,
                        announce_fn announce, uint16_t port) {
    if (running_) return false;
    // The socket stays bound after a scan, so later scans reuse the same system-chosen port.
    if (socket_.state() != QAbstractSocket::BoundState &&
        !socket_.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return false;
    found_.clear();
    asked_.clear();
    done_ = std::move(done);
    running_ = true;
    const std::vector<uint8_t>& request = discovery_request();
    for (const std::string& target : targets) {
        uint32_t ipv4 = 0;
        uint16_t target_port = port;
        if (!discovery_target_parse(target, ipv4, target_port)) continue;
        if (announce) announce(target);
        asked_.push_back({ipv4, target_port});
        socket_.writeDatagram(reinterpret_cast<const char*>(request.data()),
                              static_cast<qint64>(request.size()), QHostAddress(ipv4), target_port);
    }
    // The timers run even if no target could be read; `done` then gets an empty list after about
    // 400 ms.
    pause_.start(scan_pause_ms);
    return true;
}

void device_scan::read_replies() {
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram(reply_max);
        // Replies count only while a scan runs, and only from an address it asked.
        if (!running_) continue;
        const uint32_t sender = datagram.senderAddress().toIPv4Address();
        const scan_target* target = discovery_target_of(asked_, sender);
        if (target == nullptr) continue;
        // Every datagram of an asked address keeps the scan open; the pause
        // runs its full length first.
        if (!pause_.isActive()) silence_.start(scan_silence_ms);
        const QByteArray data = datagram.data();
        std::string name;
        if (!discovery_reply_accept(reinterpret_cast<const uint8_t*>(data.constData()),
                                    static_cast<size_t>(data.size()), name))
            continue;
        // Stores the port the request went to, not the one the reply came from.
        found_.add(sender, name, target->port);
    }
}

void device_scan::finish() {
    running_ = false;
    // Cleared before the call: clearing `done_` afterwards would wipe a callback set by a start()
    // made inside this one. The list passed on is `found_` itself, which the next start() empties.
    finished_fn done = std::move(done_);
    done_ = nullptr;
    if (done) done(found_.devices());
}

} // namespace vk
