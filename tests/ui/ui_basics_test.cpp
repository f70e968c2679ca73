// Fonts, text placement helpers, offscreen images and deferred calls.
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include "storage/font_store.h"
#include "ui/base/call_later.h"
#include "ui/base/fonts.h"
#include "ui/base/input_gate.h"
#include "ui/base/label_helpers.h"
#include "ui/base/offscreen_image.h"
#include "ui/base/toast.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Checks the small building blocks under the widgets: font lookup and fallback, shell state,
// centred one-line labels, offscreen images and deferred calls. Where a case needs shell state, it
// builds a shell_context on the stack and makes it current with a shell_scope, so the surface,
// input layers and toast it sets belong to that context alone. The drawing case paints into an
// offscreen image between a begin and an end call and then counts pixels. The deferred call shows
// its effect only after the event loop has been turned.
TEST(fonts, named_sizes_come_from_the_store_and_are_cached) {
    font_cache cache;
    for (int size : {14, 16, 20, 22, 24, 32}) {
        const QFont font = cache.get(size, false);
        EXPECT_EQ(font.pixelSize(), size);
        EXPECT_EQ(font.family(), ui_font_family());
        EXPECT_TRUE(cache.cached(size, false));
        EXPECT_FALSE(cache.cached(size, true));
    }
    EXPECT_TRUE(cache.get(24, true).bold());
    EXPECT_FALSE(cache.get(24, false).bold());
}

// A song title with a note or an emoji: each character comes from some face
// (a glyph other than the empty box), the UI face or its fallbacks.
TEST(fonts, symbols_and_emoji_the_ui_face_lacks_come_from_a_fallback_face) {
    const QString title = QStringLiteral("Song ♪ 🎵 ★ 歌");
    // The layout picks a face for each character and splits the title into runs of one face each,
    // so a failure below can name the face that lacked the glyph.
    QTextLayout layout(title, font_get(24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
            ++glyphs;
        }
    }
    // The title has 12 characters, 8 of them visible. The floor keeps the loop above from passing
    // on a layout that gave no glyphs.
    EXPECT_GE(glyphs, 9) << "the title was not laid out";
}

TEST(fonts, sizes_outside_the_cache_give_the_surface_font) {
    QWidget surface;
    QFont surface_font = surface.font();
    surface_font.setPixelSize(20);
    surface.setFont(surface_font);
    shell_context shell;
    shell_scope shell_in_use(shell);
    ui_set_surface(&surface);
    font_cache cache;
    for (int size : {0, -3, 65, 1000}) {
        EXPECT_EQ(cache.get(size, false), surface_font) << size;
        EXPECT_FALSE(cache.cached(size, false));
    }
    // Cleared while the scope still makes `shell` current, since the call acts on the current
    // context.
    ui_set_surface(nullptr);
}

// What one context holds is not seen through another, and the one before is
// current again when a nested scope ends; without a context nothing is held.
TEST(shell_context, each_context_keeps_its_own_shell_state) {
    QWidget surface;
    surface.resize(400, 300);
    shell_context first;
    {
        shell_scope in_use(first);
        ui_set_surface(&surface);
        // Owned by `surface`, which is declared before `first` and so outlives the context that
        // refers to both.
        auto* layer = new QWidget(&surface);
        input_layer_add(layer);
        surface.show();
        toast_layer* toast = toast_show(QStringLiteral("first"), 0xFFFF, 1000, nullptr, false);
        // Fatal, because a null toast would make the comparison after the nested scope prove
        // nothing.
        ASSERT_NE(toast, nullptr);
        ASSERT_EQ(input_layer_top(), layer);
        {
            shell_context second;
            shell_scope nested(second);
            EXPECT_EQ(ui_surface(), nullptr);
            EXPECT_EQ(input_layer_top(), nullptr);
            EXPECT_EQ(toast_layer_get(), nullptr);
        }
        EXPECT_EQ(shell_current(), &first);
        EXPECT_EQ(toast_layer_get(), toast);
        EXPECT_EQ(input_layer_top(), layer);
    }
    EXPECT_EQ(shell_current(), nullptr);
    EXPECT_EQ(ui_surface(), nullptr);
    EXPECT_EQ(input_layer_top(), nullptr);
    // The callback would report a lock, so the false answer below shows it has no effect while no
    // context is current.
    input_gate_set_lock([] { return true; });
    EXPECT_FALSE(input_gate_locked());
}

TEST(label_helpers, one_line_is_centred_truncating_toward_zero) {
    struct row {
        int area_height;
        int line_height;
        int top;
    };
    // The top is (area - line) / 2 in integers: (25 - 20) / 2 gives 2, and (11 - 20) / 2 gives -4
    // where rounding down would give -5. A line taller than its area sticks out above and below.
    const row rows[] = {{40, 20, 10}, {25, 20, 2}, {20, 20, 0}, {10, 20, -5}, {11, 20, -4}};
    for (const row& r : rows) {
        const QRect line = label_line_rect(QRect(3, 100, 50, r.area_height), r.line_height);
        EXPECT_EQ(line, QRect(3, 100 + r.top, 50, r.line_height)) << r.area_height;
    }
}

TEST(label_helpers, draws_the_text_inside_the_line) {
    QImage image = offscreen_image_create(200, 60, true);
    auto painter = offscreen_begin(image);
    painter->setPen(Qt::white);
    painter->setFont(font_get(20));
    draw_label_vcentered(*painter, QRect(0, 0, 200, 60), QStringLiteral("HHHH"), Qt::AlignHCenter);
    offscreen_end(std::move(painter));
    const QRect line = label_line_rect(QRect(0, 0, 200, 60), QFontMetrics(font_get(20)).height());
    // The image starts transparent, so a pixel with any alpha counts as ink, soft glyph edges
    // included.
    int inked_outside = 0, inked_inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                (line.contains(x, y) ? inked_inside : inked_outside)++;
    EXPECT_GT(inked_inside, 0);
    EXPECT_EQ(inked_outside, 0);
}

TEST(label_helpers, newline_detection) {
    EXPECT_TRUE(text_has_newline("a\nb"));
    EXPECT_TRUE(text_has_newline("\n"));
    EXPECT_FALSE(text_has_newline("a\rb"));
    EXPECT_FALSE(text_has_newline(""));
    EXPECT_FALSE(text_has_newline(nullptr));
}

TEST(offscreen_image, starts_cleared_in_the_requested_format) {
    const QImage alpha = offscreen_image_create(8, 4, true);
    const QImage plain = offscreen_image_create(8, 4, false);
    EXPECT_TRUE(alpha.hasAlphaChannel());
    EXPECT_EQ(plain.format(), QImage::Format_RGB16);
    EXPECT_EQ(alpha.size(), QSize(8, 4));
    // The last pixel of the 8 x 4 image; 0 is transparent black.
    EXPECT_EQ(alpha.pixel(7, 3), 0u);
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(call_later, runs_once_from_the_event_loop) {
    int runs = 0;
    call_later([&runs] { ++runs; }, 0);
    EXPECT_EQ(runs, 0);
    test::settle();
    // The second round would catch a call that stayed queued and ran again.
    test::settle();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace vk
