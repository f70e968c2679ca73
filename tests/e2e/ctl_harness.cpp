/*
 * Runs the command-line tool as a child process and gathers its exit code and output for the
 * tests. run_ctl waits for the end of a run, while ctl_process keeps one going and collects its
 * lines as they come. Both start from the same prepared environment, and poll_sim watches the
 * simulator's side meanwhile.
 */
#include "ctl_harness.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

namespace vk::test {

namespace {

constexpr int stop_timeout_ms = 5000;

std::vector<std::string> split_lines(const QByteArray& text) {
    std::vector<std::string> out;
    // Skips empty pieces, such as the one after the final newline.
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty()) out.emplace_back(line.constData(), static_cast<size_t>(line.size()));
    return out;
}

// The test's environment for vkm50ctl, with `env` (NAME=VALUE entries) added.
QProcessEnvironment ctl_environment(const QStringList& env) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Never the adapters' broadcast addresses from a test.
    environment.insert("VKM50_DISCOVERY", "127.0.0.1");
    // A value set in the shell that runs the tests must not reach the tool.
    environment.remove("VKM50_LINK");
    // Messages in English unless a test asks for another locale.
    environment.insert("LC_ALL", "C");
    // Applied last, so a test can override the settings above. Only the first '=' separates:
    // "A=b=c" sets A to "b=c".
    for (const QString& entry : env)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return environment;
}

} // namespace

QStringList udp_args(const sim_process& sim) {
    return {"--peer", "127.0.0.1", "--port", QString::number(sim.udp_port())};
}

ctl_result run_ctl(const QStringList& args, const QStringList& env, int timeout_ms) {
    QProcess process;
    process.setProcessEnvironment(ctl_environment(env));
    process.start(VKM50_CTL, args);
    ctl_result r;
    // On a time-out the result keeps exit code -1 and both outputs stay empty, even if the tool
    // had printed something.
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished(stop_timeout_ms);
        return r;
    }
    r.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = split_lines(process.readAllStandardOutput());
    r.err = process.readAllStandardError().toStdString();
    return r;
}

std::string poll_sim(sim_process& sim, const std::string& command,
                     const std::function<bool(const std::string&)>& accept, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    std::string answer;
    // Asks at least once, even with a time-out of 0. The last answer is returned whether accepted
    // or not, so the caller has to check it again.
    do {
        answer = sim.command(command);
        if (accept(answer)) break;
    } while (clock.elapsed() < timeout_ms);
    return answer;
}

std::vector<std::pair<int, int>> id_values(const std::vector<std::string>& lines) {
    std::vector<std::pair<int, int>> out;
    for (const std::string& line : lines) {
        const size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        // "72,11" gives the pair 72 and 11. std::stoi throws when a part does not start with a
        // number.
        out.emplace_back(std::stoi(line.substr(0, comma)), std::stoi(line.substr(comma + 1)));
    }
    return out;
}

ctl_process::ctl_process(const QStringList& args, const QStringList& env) {
    process_.setProcessEnvironment(ctl_environment(env));
    // Errors go straight to the test's own error output, so the err of a result from stop() stays
    // empty.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(VKM50_CTL, args);
    process_.waitForStarted(stop_timeout_ms);
}

ctl_process::~ctl_process() {
    if (process_.state() == QProcess::NotRunning) return;
    // Killed outright, without a chance to end by itself; stop() is the orderly way.
    process_.kill();
    process_.waitForFinished(stop_timeout_ms);
}

void ctl_process::take_output() {
    partial_ += process_.readAllStandardOutput().toStdString();
    size_t end;
    // A read can end in the middle of a line: "72,1" waits in partial_ until "1" and a newline
    // arrive, and only then becomes the line "72,11".
    while ((end = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

bool ctl_process::wait_for_line(const std::string& line, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        take_output();
        // Searches all lines since the start, so one that came before this call matches at once. A
        // test that waits for a new event needs a line not printed before.
        for (const std::string& l : lines_)
            if (l == line) return true;
        const int left = timeout_ms - static_cast<int>(clock.elapsed());
        // Checked after the output has been taken, so the last lines of a run that has ended still
        // count.
        if (left <= 0 || process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(left);
    }
}

ctl_result ctl_process::stop() {
    process_.terminate();
    ctl_result r;
    if (!process_.waitForFinished(stop_timeout_ms)) return r;
    // Lines printed between the request to stop and the exit belong to the result too.
    take_output();
    r.exit_code = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    r.out = lines_;
    return r;
}

} // namespace vk::test
