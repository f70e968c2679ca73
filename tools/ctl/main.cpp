// vkm50ctl: the protocol engine and transports from the command line.
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

#include "model/translation.h"
#include "tools/ctl/ctl_options.h"
#include "tools/ctl/ctl_session.h"
#include "tools/ctl/quit_signals.h"

// Options and command are checked before any Qt object is made, so a usage error ends the program
// without an event loop.
int main(int argc, char** argv) {
    using namespace vk::ctl;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const options_result parsed = parse_options(args, vk::link_config_from_env());
    // Tested first because --help leaves the command empty, which make_command would report as an
    // error.
    if (parsed.options.help) {
        std::fputs(usage_text(), stdout);
        return exit_ok;
    }
    std::string error = parsed.error;
    std::unique_ptr<ctl_command> command;
    // The parser's error wins; a command is made only from a good command line.
    if (error.empty()) command = make_command(parsed.options.command, error);
    if (!command) {
        std::fprintf(stderr, "vkm50ctl: %s\n(vkm50ctl --help lists the options and commands)\n",
                     error.c_str());
        return exit_usage;
    }
    // Must exist before the session, whose timers and event loop depend on it.
    QCoreApplication app(argc, argv);
    // The program's language rule: Chinese on a Chinese (PRC) locale, else English.
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale(vk::lang_for_locale_name(QLocale::system().name().toStdString()));
    ctl_session session(parsed.options, *command);
    // Declared after the session its callback refers to, so it is destroyed first.
    quit_signals interrupts([&session] { session.interrupt(); });
    return session.run();
}
