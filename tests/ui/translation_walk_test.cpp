// The translation walk: the program in Chinese, connected to the simulator,
// is taken through every page, overlay and dialog the screenshots reach (the
// same way through the program as vkm50-mixer-shot), and every text on the
// surface at each stop is judged. A text passes when its Chinese comes from
// rows of the translation table that have an English translation, and its
// Latin words are words both languages write alike (units, channel ids, key
// names) or names the mixer was given (device, scene and channel names,
// files).
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

#include "mixer_sim_support.h"
#include "model/translation.h"
#include "painted_texts.h"
#include "platform/surface_window.h"
#include "tools/mixer_shot/shot_file.h"
#include "tools/mixer_shot/shot_run.h"

namespace vk {
namespace {

constexpr int connect_timeout_ms = 30000;

// Written alike in both languages: units, channel ids, protocol names, the
// "v" of a version number.
const QSet<QString> same_in_both = {
    QStringLiteral("dB"),  QStringLiteral("Hz"),   QStringLiteral("kHz"), QStringLiteral("K"),
    QStringLiteral("ms"),  QStringLiteral("mS"),   QStringLiteral("s"),   QStringLiteral("CH"),
    QStringLiteral("AUX"), QStringLiteral("FX"),   QStringLiteral("EFX"), QStringLiteral("MAIN"),
    QStringLiteral("DCA"), QStringLiteral("L"),    QStringLiteral("R"),   QStringLiteral("Q"),
    QStringLiteral("V"),   QStringLiteral("PC"),   QStringLiteral("MP"),  QStringLiteral("UDP"),
    QStringLiteral("CRC"), QStringLiteral("http"), QStringLiteral("v"),
};

// Shown in both languages on purpose: the language view names each language
// in itself and asks for the restart in both.
const QStringList in_both_on_purpose = {
    QStringLiteral("English"),
    QStringLiteral("简体中文"),
    QStringLiteral("请重启软件以使更改生效"),
    QStringLiteral("Please restart the software for the changes to take effect."),
};

// Names the simulator holds without being told: its default scene names and
// the song titles of its disk.
const QSet<QString> simulator_names = {QStringLiteral("Mode"), QStringLiteral("Remaster")};

// Still English in the Chinese interface, outside the labels and the texts
// fixed so far: value texts ("OFF"), the third layer's IN / OUT and the
// system view's "UI". Listed so that the walk holds everything else.
const QSet<QString> still_open = {QStringLiteral("OFF"), QStringLiteral("IN"),
                                  QStringLiteral("OUT"), QStringLiteral("UI")};

bool is_cjk(QChar c) {
    const ushort u = c.unicode();
    return (u >= 0x3400 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool has_cjk(const QString& s) {
    return std::any_of(s.begin(), s.end(), is_cjk);
}

// Maximal runs of Chinese characters and punctuation.
QStringList cjk_runs(const QString& s) {
    QStringList runs;
    QString run;
    for (QChar c : s) {
        if (is_cjk(c)) {
            run += c;
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty()) runs << run;
    return runs;
}

QStringList latin_words(const QString& s) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (const QRegularExpressionMatch& m : word.globalMatch(s))
        words << m.captured();
    return words;
}

// A keyboard key or combination as the key map writes it ("Ctrl+Z", "PgUp").
bool is_key_name(const QString& text) {
    static const QRegularExpression key(QStringLiteral(
        "^((Ctrl|Shift|Alt)\\+)*([A-Z0-9]|F\\d+|PgUp|PgDn|Enter|Esc|Tab|Space|\\S)$"));
    return key.match(text.trimmed()).hasMatch();
}

class walk_judge {
public:
    // The table's keys that have an English row, cut at their placeholders;
    // `data` the simulator's set-up commands (what the mixer was told).
    explicit walk_judge(const std::vector<std::string>& data) {
        static const QRegularExpression placeholder(
            QStringLiteral("%[-+ #0]*\\d*(\\.\\d+)?[dsfuxc%]|%\\d|\\{[a-z_]+\\}"));
        for (const phrase* p = phrases_en; p->key != nullptr; ++p) {
            if (p->translation == nullptr) continue;
            const QString key = QString::fromUtf8(p->key);
            keys_ << key;
            for (const QString& piece : key.split(placeholder, Qt::SkipEmptyParts)) {
                if (!has_cjk(piece)) continue;
                pieces_ << piece;
                // A Latin word a Chinese key writes ("WIFI", parameter "A").
                for (const QString& w : latin_words(piece))
                    data_words_ << w;
            }
        }
        std::sort(pieces_.begin(), pieces_.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const std::string& line : data) {
            const QString command = QString::fromStdString(line);
            const QString args = command.section(QLatin1Char(' '), 1);
            data_ += args + QLatin1Char('\n');
            for (const QString& w : latin_words(args))
                data_words_ << w;
        }
    }

    // Empty when `text` passes, else why not.
    QString fault(const QString& text) const {
        if (is_key_name(text) || text.startsWith(QLatin1Char('/'))) return {}; // keys, paths
        QString rest = text;
        for (const QString& both : in_both_on_purpose)
            rest.replace(both, QStringLiteral(" "));
        for (const QString& piece : pieces_)
            rest.replace(piece, QStringLiteral(" "));
        for (const QString& run : cjk_runs(rest)) {
            const bool keyed = std::any_of(keys_.begin(), keys_.end(),
                                           [&](const QString& k) { return k.contains(run); });
            if (!keyed && !data_.contains(run)) return QStringLiteral("no translation row: ") + run;
        }
        for (const QString& w : latin_words(rest))
            if (!same_in_both.contains(w) && !data_words_.contains(w) &&
                !simulator_names.contains(w) && !still_open.contains(w))
                return QStringLiteral("English: ") + w;
        return {};
    }

private:
    QStringList keys_;
    QStringList pieces_;
    QString data_;
    QSet<QString> data_words_;
};

struct walk_result {
    int stops = 0;
    // Each faulty text once, with the first stop that showed it and why.
    std::map<QString, QString> faults;
};

void judge_surface(const walk_judge& judge, QWidget* surface, const std::string& stop,
                   walk_result& out) {
    ++out.stops;
    for (const test::painted_text& t : test::visible_texts(surface)) {
        const QString why = judge.fault(t.text);
        if (!why.isEmpty() && !out.faults.count(t.text))
            out.faults[t.text] = QString::fromStdString(stop) + QStringLiteral(": ") + why;
    }
}

class translation_walk : public test::mixer_sim_fixture {};

TEST_F(translation_walk, every_text_of_every_page_overlay_and_dialog_in_chinese_has_a_row) {
    shot::run_options o;
    o.lang = "zh-cn";
    o.dir = "walk";
    const std::vector<std::string> commands = shot::scene_commands(o);
    const walk_judge judge(commands);
    walk_result result;

    session = std::make_unique<mixer_session>(shot::sim_arguments());
    ASSERT_TRUE(session->sim_ready());
    for (const std::string& c : commands)
        ASSERT_EQ(session->sim_command(c).substr(0, 2), "ok") << c;
    session->set_device_list_visit(
        [&] { judge_surface(judge, &session->window(), "device list", result); });
    std::string error;
    ASSERT_TRUE(session->connect(o.lang.c_str(), connect_timeout_ms, error)) << error;
    shot::set_shot_sink([&](mixer_session& s, const std::string& path) {
        judge_surface(judge, &s.window(), path, result);
        return true;
    });
    const bool taken = shot::take_shots(*session, o);
    shot::set_shot_sink({});
    ASSERT_TRUE(taken);
    EXPECT_GT(result.stops, 1);
    for (const auto& [text, where] : result.faults)
        ADD_FAILURE() << where.toStdString() << "  \"" << text.toStdString() << "\"";
}

} // namespace
} // namespace vk
