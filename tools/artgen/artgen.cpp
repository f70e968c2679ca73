// vkm50-artgen: paints every image of the resource store and writes it under
// the given folder (the source tree's res/), with the store's folder and file
// names. With a second argument it also writes a contact sheet of all images
// on a dark background, for review; "--check <folder>" compares instead.
#include "contact_sheet.h"
#include "drawings.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

namespace artgen {

namespace {

// One image of the store: where it goes and how to paint it. Building the list paints nothing;
// generate and check call draw when they reach the entry.
struct ArtFile {
    QString path; // relative to the output folder
    std::function<QImage()> draw;
};

struct KnobColour {
    const char* name;
    QColor base;
};

const KnobColour knob_colours[] = {
    {"black", QColor(0x34, 0x36, 0x3b)}, {"blue", QColor(0x3f, 0x6c, 0xd0)},
    {"gold", QColor(0xe2, 0xa6, 0x32)},  {"green", QColor(0x3d, 0xa8, 0x4a)},
    {"grey", QColor(0x8c, 0x8e, 0x93)},  {"orange", QColor(0xee, 0x78, 0x42)},
    {"red", QColor(0xd6, 0x22, 0x2a)},
};
// Used for the two knobs in COMMON, which have no colour in their names.
const QColor default_knob(0xc4, 0xc8, 0xcf);

constexpr int knob_w = 48, knob_h = 64;
constexpr int small_knob_w = 32, small_knob_h = 43; // 64 * 32 / 48, rounded

// Appends each colour in both sizes under the same file name, so only the folder tells the sizes
// apart, then the two default knobs.
void add_knobs(std::vector<ArtFile>& files) {
    for (const KnobColour& k : knob_colours) {
        const QString name = QStringLiteral("img_slider_%1.png").arg(QLatin1String(k.name));
        // The closures copy this colour because they run long after the loop has ended; capturing
        // the local by reference would leave them with a dangling one.
        const QColor c = k.base;
        files.push_back(
            {"ASSETS/SLIDER/NORMAL/" + name, [c] { return fader_knob(knob_w, knob_h, c); }});
        files.push_back({"ASSETS/SLIDER/SMALL/" + name,
                         [c] { return fader_knob(small_knob_w, small_knob_h, c); }});
    }
    files.push_back(
        {"COMMON/img_slider_normal.png", [] { return fader_knob(knob_w, knob_h, default_knob); }});
    files.push_back({"COMMON/img_slider_small.png",
                     [] { return fader_knob(small_knob_w, small_knob_h, default_knob); }});
}

// The one list behind both generate and check, so an image added here is written and compared
// without further changes. Paths are relative, use forward slashes and mix upper and lower case;
// the case must be kept, since some file systems tell the two apart.
std::vector<ArtFile> all_files() {
    std::vector<ArtFile> f = {
        {"png_icon_back.png", [] { return back_in_circle(48); }},
        {"png_pc_conn.png", [] { return pc_connection(); }},
        {"COMMON/IMG_BACK.PNG", [] { return back_arrow(48); }},
        {"COMMON/IMG_HOME.PNG", [] { return home(32); }},
        {"COMMON/IMG_EDIT.PNG", [] { return edit_pencil(32); }},
        {"COMMON/IMG_LINK.PNG", [] { return chain_link(32); }},
        {"COMMON/img_fullscreen.png", [] { return fullscreen(32); }},
        {"COMMON/img_offline.png", [] { return plug_offline(40); }},
        {"COMMON/img_online.png", [] { return plug_online(40); }},
        {"COMMON/img_arrow_left.png", [] { return arrow(48, 0); }},
        {"COMMON/img_arrow_right.png", [] { return arrow(48, 180); }},
        {"ASSETS/ARROW/img_arrow_up.png", [] { return arrow(48, 90); }},
        {"ASSETS/ARROW/img_arrow_down.png", [] { return arrow(48, 270); }},
        {"MEDIA/img_disc_body.png", [] { return disc_body(); }},
        {"MEDIA/img_disc_mask.png", [] { return disc_mask(); }},
        {"MEDIA/img_disc_tonearm.png", [] { return disc_tonearm(); }},
        {"MEDIA/img_usb_music.png", [] { return usb_music(32); }},
        {"MEDIA/img_usb_music_small.png", [] { return usb_music(24); }},
        {"MEDIA/img_bluetooth.png", [] { return bluetooth_badge(160); }},
        {"MEDIA/img_record_small.png", [] { return record_mark(24); }},
        {"MEDIA/img_coaxial.png", [] { return coaxial_badge(160); }},
        {"MEDIA/img_usbaudio.png", [] { return usb_audio_badge(160); }},
        {"MEDIA/img_optical.png", [] { return optical_badge(160); }},
        {"MEDIA/png_icon_leave_folder.png", [] { return leave_folder(48); }},
        {"MEDIA/png_icon_next_song.png", [] { return next_song(48); }},
        {"MEDIA/png_icon_prev_song.png", [] { return prev_song(48); }},
        {"MEDIA/png_icon_pagedown.png", [] { return page_down(48); }},
        {"MEDIA/png_icon_pageup.png", [] { return page_up(48); }},
        {"MEDIA/png_icon_pause.png", [] { return pause(48); }},
        {"MEDIA/png_icon_play.png", [] { return play(48); }},
        {"MEDIA/png_icon_refresh.png", [] { return refresh(32); }},
        {"MEDIA/png_icon_repeat_all.png", [] { return repeat_all(48); }},
        {"MEDIA/png_icon_repeat_one.png", [] { return repeat_one(48); }},
        {"SETTING/png_icon_copy.png", [] { return copy_pages(32); }},
        {"SETTING/png_icon_group.png", [] { return channel_group(32); }},
        {"SETTING/png_icon_lang.png", [] { return globe(32); }},
        {"SETTING/png_icon_mode.png", [] { return scene_faders(32); }},
        {"SETTING/png_icon_ok.png", [] { return ok_check(32); }},
        {"SETTING/png_icon_setting.png", [] { return gear(32); }},
        {"SETTING/png_icon_dca.png", [] { return dca_faders(32); }},
        {"SETTING/png_icon_network.png", [] { return network_tree(32); }},
        {"SETTING/png_icon_wifi_conn.png", [] { return wifi(32, true); }},
        {"SETTING/png_icon_wifi_disconn.png", [] { return wifi(32, false); }},
    };
    // The knobs come last, and generate hands the images to the contact sheet in this same order.
    add_knobs(f);
    return f;
}

bool write_image(const QImage& img, const QString& file) {
    // Creates missing parent folders as well; mkpath also succeeds when the folder already exists,
    // so repeated runs work.
    if (!QDir().mkpath(QFileInfo(file).path())) return false;
    // The format is named outright, so it does not depend on the suffix, which is in capitals for
    // some files. A null image makes save return false.
    return img.save(file, "PNG");
}

// Paints everything and writes it under `out`; with `sheet` also the review sheet.
int generate(const QString& out, const QString& sheet) {
    // Kept for the contact sheet, which can only be painted once all images exist. QImage shares
    // its pixels between copies, so this does not duplicate them.
    std::vector<NamedImage> drawn;
    for (const ArtFile& f : all_files()) {
        const QImage img = f.draw();
        // The first failure ends the run with 1; files written before it stay on disk.
        if (!write_image(img, out + "/" + f.path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.path));
            return 1;
        }
        drawn.push_back({f.path, img});
    }
    std::printf("%zu images written to %s\n", drawn.size(), qPrintable(out));
    // The sheet is painted only when a path was given. Its folder is not created here, unlike
    // those of the images. A failure returns 1 even though the images are already written.
    if (!sheet.isEmpty() && !contact_sheet(drawn).save(sheet, "PNG")) {
        std::fprintf(stderr, "cannot write the contact sheet\n");
        return 1;
    }
    return 0;
}

// Paints everything and compares it pixel by pixel with the files under
// `folder`, so stale artwork is noticed.
int check(const QString& folder) {
    // Counts instead of stopping at the first difference, so one run names every stale file.
    int stale = 0;
    for (const ArtFile& f : all_files()) {
        const QImage on_disk(folder + "/" + f.path);
        const QImage drawn = f.draw();
        // A missing or unreadable file loads as a null image and counts as stale. Both sides are
        // converted first because QImage's comparison also looks at the pixel format, and a PNG
        // may load in another format than the one it was painted in. Files in the folder that are
        // not in the list go unnoticed.
        if (on_disk.isNull() || on_disk.convertToFormat(QImage::Format_ARGB32) !=
                                    drawn.convertToFormat(QImage::Format_ARGB32)) {
            std::fprintf(stderr, "%s differs from its drawing\n", qPrintable(f.path));
            ++stale;
        }
    }
    // Reduced to 0 or 1, since a raw count could wrap to 0 in an exit status that keeps only eight
    // bits.
    return stale == 0 ? 0 : 1;
}

} // namespace

} // namespace artgen

int main(int argc, char** argv) {
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Must come before the next test, which also accepts three arguments and would take --check as
    // the output folder.
    if (argc == 3 && first == QLatin1String("--check"))
        return artgen::check(QString::fromLocal8Bit(argv[2]));
    // Without a second argument the sheet path is empty, which generate takes as no sheet.
    if (argc == 2 || argc == 3)
        return artgen::generate(first, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    std::fprintf(stderr,
                 "usage: %s <res-folder> [contact-sheet.png]\n"
                 "       %s --check <res-folder>\n",
                 argv[0], argv[0]);
    // Keeps wrong usage apart from the 1 returned for failed writes or stale images.
    return 2;
}
