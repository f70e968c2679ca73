// Every image the pages ask for is in the resource store under its lower-case
// path, decodes, and carries transparency; fader knobs have the sizes the
// fader geometry is built around.
#include "storage/resource_store.h"

#include <QImage>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Turns a list of paths into one test per image, so a failure names its image and the others still
// run. Each path is resolved through the store to a real file name, which QImage then decodes. The
// alpha channel is checked on every decoded image, the exact pixel size only on the slider images,
// whose cases carry one.
struct ImageCase {
    std::string path;
    QSize size; // invalid: any size
};

// Called while the tests are being registered, before any test body runs, so it only builds paths
// and sizes and loads nothing.
std::vector<ImageCase> image_cases() {
    std::vector<ImageCase> cases;
    for (const char* path : {
             "res/png_icon_back.png",
             "res/png_pc_conn.png",
             "res/common/img_back.png",
             "res/common/img_home.png",
             "res/common/img_edit.png",
             "res/common/img_link.png",
             "res/common/img_fullscreen.png",
             "res/common/img_offline.png",
             "res/common/img_online.png",
             "res/common/img_arrow_left.png",
             "res/common/img_arrow_right.png",
             "res/assets/arrow/img_arrow_down.png",
             "res/assets/arrow/img_arrow_up.png",
             "res/media/img_disc_body.png",
             "res/media/img_disc_mask.png",
             "res/media/img_disc_tonearm.png",
             "res/media/img_usb_music.png",
             "res/media/img_usb_music_small.png",
             "res/media/img_bluetooth.png",
             "res/media/img_record_small.png",
             "res/media/img_coaxial.png",
             "res/media/img_usbaudio.png",
             "res/media/img_optical.png",
             "res/media/png_icon_leave_folder.png",
             "res/media/png_icon_next_song.png",
             "res/media/png_icon_prev_song.png",
             "res/media/png_icon_pagedown.png",
             "res/media/png_icon_pageup.png",
             "res/media/png_icon_pause.png",
             "res/media/png_icon_play.png",
             "res/media/png_icon_refresh.png",
             "res/media/png_icon_repeat_all.png",
             "res/media/png_icon_repeat_one.png",
             "res/setting/png_icon_copy.png",
             "res/setting/png_icon_group.png",
             "res/setting/png_icon_lang.png",
             "res/setting/png_icon_mode.png",
             "res/setting/png_icon_ok.png",
             "res/setting/png_icon_setting.png",
             "res/setting/png_icon_dca.png",
             "res/setting/png_icon_network.png",
             "res/setting/png_icon_wifi_conn.png",
             "res/setting/png_icon_wifi_disconn.png",
         })
        cases.push_back({path, QSize()});
    const QSize normal(48, 64), small(32, 43);
    cases.push_back({"res/common/img_slider_normal.png", normal});
    cases.push_back({"res/common/img_slider_small.png", small});
    // Seven colours in two sizes give 14 cases, which with the two plain sliders above makes 16
    // that have a size to check.
    for (const char* colour : {"black", "blue", "gold", "green", "grey", "orange", "red"}) {
        const std::string name = std::string("img_slider_") + colour + ".png";
        cases.push_back({"res/assets/slider/normal/" + name, normal});
        cases.push_back({"res/assets/slider/small/" + name, small});
    }
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ImageCase. Failures then print the path instead of raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.path;
}

class ResourceImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ResourceImage, LoadsFromTheStore) {
    const ImageCase& c = GetParam();
    const QString real = vk::res_resolve(vk::res_path(c.path));
    // Asserted apart from decoding, so a path the store cannot resolve is told from a file that
    // will not decode.
    ASSERT_FALSE(real.isEmpty()) << c.path;
    const QImage img(real);
    ASSERT_FALSE(img.isNull()) << c.path;
    // Looks at the pixel format only: an image with an alpha channel passes even if all its pixels
    // are opaque.
    EXPECT_TRUE(img.hasAlphaChannel()) << c.path;
    // A default QSize is -1 by -1 and so invalid, which skips the check.
    if (c.size.isValid()) {
        EXPECT_EQ(img.size(), c.size) << c.path;
    }
}

INSTANTIATE_TEST_SUITE_P(AllImages, ResourceImage, ::testing::ValuesIn(image_cases()),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique: "res/png_icon_back.png" becomes "png_icon_back_png".
                             // Each path has to begin with the four characters cut here, and two
                             // paths differing only in punctuation would clash.
                             std::string name = info.param.path.substr(4); // drop "res/"
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
