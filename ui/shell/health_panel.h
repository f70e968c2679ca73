// The connection health panel: the link in use and its peer, round trips of
// the last minute, retried and abandoned writes and reads, writes the mixer
// refused, refused frames, reconnects, datagrams dropped from other senders,
// the last full read and the latest errors in plain words, and where the link
// log is written. It lies over the surface, refreshes twice a second while
// open, and closes with its button, Esc or a click beside it.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "model/link_health.h"
#include "ui/base/cover.h"

class QLabel;

namespace vk {

class label_button;

using health_source = std::function<health_snapshot()>;

class health_panel : public cover {
public:
    static constexpr int refresh_ms = 500;

    health_panel(QWidget* surface, health_source source, const QString& log_path);

    // The value shown in row `row` (one of the row enum), for tests.
    QString value_text(int row) const;
    QString errors_text() const;
    label_button* close_button() const { return close_; }
    void refresh();

    enum row : int {
        row_link,
        row_state,
        row_round_trip,
        row_writes,
        row_refused,
        row_reads,
        row_bad_frames,
        row_reconnects,
        row_foreign,
        row_full_read,
        row_count,
    };

private:
    QWidget* make_row(QWidget* parent, const char* name, int row);

    health_source source_;
    std::vector<QLabel*> values_;
    QLabel* errors_ = nullptr;
    label_button* close_ = nullptr;
    QTimer timer_;
};

// Opens the panel over the surface, or brings the open one to the front and
// refreshes it; null without a surface.
health_panel* health_panel_show(health_source source, const QString& log_path);
// The open panel, or null.
health_panel* health_panel_open();

} // namespace vk
