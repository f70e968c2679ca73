// Text too long for its room ends in "…" and shows whole on hover; text that
// fits is drawn as it is. The label keeps the whole text for its readers.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/base/box.h"
#include "ui/base/elided_label.h"
#include "ui/widgets/text_list.h"
#include "ui_test_support.h"

namespace vk {
namespace {

const QString long_name = QStringLiteral("01 A very long song title that never fits.mp3");

// Sends the hover that asks for a tool tip at `pos` of `w`; the tip of an
// earlier hover is closed first (hideText only fades it out later).
QString tool_tip_at(QWidget* w, QPoint pos) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel")) top->hide();
    QHelpEvent help(QEvent::ToolTip, pos, w->mapToGlobal(pos));
    QCoreApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class elided_text_test : public test::surface_test {};

TEST_F(elided_text_test, a_label_shortens_its_text_only_when_too_narrow_and_tells_it_on_hover) {
    struct row {
        int width;
        bool elided;
    };
    for (const row& r : {row{120, true}, row{1200, false}}) {
        auto* label = new elided_label(long_name, surface.get());
        label->setGeometry(10, 10, r.width, 40);
        label->show();
        test::settle();
        EXPECT_EQ(label->text(), long_name) << r.width;
        EXPECT_EQ(label->elided(), r.elided) << r.width;
        EXPECT_EQ(label->shown_text().endsWith(QStringLiteral("…")), r.elided) << r.width;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->shown_text()), r.width);
        EXPECT_EQ(tool_tip_at(label, {5, 20}), r.elided ? long_name : QString()) << r.width;
        delete label;
    }
}

// In a row with other content the label gives way instead of pushing the row
// past its end.
TEST_F(elided_text_test, a_label_in_a_full_row_shrinks_to_the_room_left) {
    auto* row = new QWidget(surface.get());
    box(row).size(300, 40).row(8);
    auto* fixed = new QWidget(row);
    box(fixed).size(200, 40);
    auto* label = new elided_label(long_name, row);
    box(label).size(grow(), content);
    row->show();
    test::settle();
    EXPECT_LE(label->geometry().right(), row->rect().right());
    EXPECT_TRUE(label->elided());
}

TEST_F(elided_text_test, a_list_row_too_long_ends_in_an_ellipsis_and_shows_whole_on_hover) {
    auto* list = new text_list(surface.get());
    box(list).size(200, 200);
    list->set_row_height(30);
    list->add(-1, "short.mp3");
    list->add(-1, long_name.toStdString());
    list->show();
    test::settle();
    EXPECT_EQ(list->shown_text(0), QStringLiteral("short.mp3"));
    EXPECT_TRUE(list->shown_text(1).endsWith(QStringLiteral("…")));
    EXPECT_EQ(tool_tip_at(list, {20, 45}), long_name);
    EXPECT_EQ(tool_tip_at(list, {20, 15}), QString());
}

// A name longer than a row holds (63 bytes) is cut there: the cut is marked.
TEST_F(elided_text_test, a_list_row_cut_to_its_63_bytes_is_marked_with_an_ellipsis) {
    auto* list = new text_list(surface.get());
    box(list).size(1200, 200);
    const std::string name(70, 'a');
    list->add(-1, name);
    list->add(-1, "short.mp3");
    list->show();
    test::settle();
    EXPECT_EQ(list->shown_text(0), QString(63, QLatin1Char('a')) + QStringLiteral("…"));
    list->set_text(0, "now short");
    EXPECT_EQ(list->shown_text(0), QStringLiteral("now short"));
}

} // namespace
} // namespace vk
