/*
 * Finds files in Qt's resource system whatever the case of the name asked for. The first lookup
 * builds an index from lower-case keys to real paths; res_resolve normalises a name and looks it
 * up there, and res_map and res_read fetch the bytes behind it. An unknown name gives an empty
 * path and then empty data rather than an error.
 */
#include "storage/resource_store.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QResource>

namespace vk {

namespace {

constexpr char drive_letter = '0';

// Lower-case relative path -> real resource path, built once.
const QHash<QString, QString>& resource_index() {
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> map;
        for (const char* root : {":/RES", ":/FONT"}) {
            QDirIterator it(QString::fromLatin1(root), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString real = it.next();
                // ":/RES/COMMON/IMG_BACK.PNG" is stored under "res/common/img_back.png". Names
                // that differ only in case would share a key, and the later one would win.
                map.insert(real.mid(2).toLower(), real); // drop ":/"
            }
        }
        return map;
    }();
    return index;
}

QString strip_drive(const std::string& path) {
    QString p = QString::fromStdString(path);
    // "0:res/a.png" and "0:/res/a.png" both become "res/a.png", the form of the index keys. The
    // character before the colon is not checked.
    if (p.size() > 2 && p.at(1) == QLatin1Char(':')) p = p.mid(2);
    while (p.startsWith(QLatin1Char('/')))
        p = p.mid(1);
    return p;
}

} // namespace

std::string res_path(const std::string& path) {
    std::string out(1, drive_letter);
    out += ':';
    out += path;
    return out;
}

std::string first_ttf(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos &&
            QString::fromStdString(name.substr(dot)).toLower() == ".ttf")
            return name;
    }
    return {};
}

std::string font_path() {
    QStringList listing;
    for (auto it = resource_index().cbegin(); it != resource_index().cend(); ++it) {
        const QString& key = it.key();
        // "font/" is five characters long, so a slash found from index 5 on means a subfolder:
        // "font/a.ttf" is listed, "font/sub/a.ttf" is not.
        if (key.startsWith(QLatin1String("font/")) && key.indexOf(QLatin1Char('/'), 5) < 0)
            listing << it.value().mid(it.value().lastIndexOf(QLatin1Char('/')) + 1);
    }
    listing.sort(); // a stable folder order, independent of hashing
    std::vector<std::string> names;
    for (const QString& n : listing)
        names.push_back(n.toStdString());
    const std::string name = first_ttf(names);
    return name.empty() ? std::string() : res_path("font/" + name);
}

QString res_resolve(const std::string& path) {
    return resource_index().value(strip_drive(path).toLower());
}

QByteArray res_map(const std::string& path) {
    const QString real = res_resolve(path);
    if (real.isEmpty()) return {};
    const QResource stored(real);
    // data() points at the bytes as stored, which for a compressed file are not its contents;
    // those go through QFile, which unpacks them. The array made here does not own its bytes and
    // is valid only while the resource stays registered.
    if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()),
                                       static_cast<qsizetype>(stored.size()));
    return res_read(path);
}

QByteArray res_read(const std::string& path) {
    const QString real = res_resolve(path);
    if (real.isEmpty()) return {};
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace vk
