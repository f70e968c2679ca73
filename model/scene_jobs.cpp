/*
 * Runs the export or import of one stored mode as a timed sequence of requests and replies, one
 * job at a time. A start call clears the transfer record and shows the busy text; step() then
 * checks the done flag of the request in flight, advances the job, and sends the next request,
 * repeats the last one or gives up. Exported data gathers in the transfer record and is copied to
 * buffer_ at the end; imported data fills the record before the first request.
 */
#include "model/scene_jobs.h"

#include <algorithm>
#include <cstdio>

#include "base/console_log.h"
#include "link/clock.h"
#include "model/scene_transfer.h"
#include "model/translation.h"

namespace vk {

namespace {

constexpr uint32_t result_notice_ms = 2000;

// Export and import states. 0 is idle.
enum : int { st_values = 1, st_texts = 2, st_name = 3 };
// After the shared states 1 to 3 the jobs part: 4 ends an export but is the commit of an import,
// so a state number has meaning only together with its job.
enum : int { ex_success = 4, ex_failure = 5 };
enum : int { im_commit = 4, im_success = 5, im_failure = 6 };

notice result(bool ok, const char* text) {
    return {ok ? notice::severity::success : notice::severity::failure, tr(text), result_notice_ms};
}

std::string busy_text(const char* format_key, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, tr(format_key), n);
    return buf;
}

} // namespace

scene_jobs::scene_jobs(scene_transfer& transfer, clock_source& clock, scene_job_sink& sink)
    : transfer_(transfer), clock_(clock), sink_(sink) {
    buffer_.clear();
}

// Every job, export, import or preview read, starts here: from a clean
// transfer record, so nothing an earlier job left (a done flag, a name) is
// taken for this job's answer.
scene_jobs::job scene_jobs::begin_job(int mode) {
    transfer_.begin(mode);
    job j;
    j.state = st_values;
    j.mode = mode;
    j.count = scene_chunk;
    j.accepted_at = clock_.now_ms();
    return j;
}

bool scene_jobs::next_chunk(job& j) {
    // From 2580, next is min(2640, 2619) = 2619, so count becomes 39 and start 2619; the call
    // after that finds next equal to start and ends the values, after 45 blocks. Indexes from 2619
    // up lie outside the image: the transfer record sends them as 0 and drops them on reading.
    const int next = std::min(j.start + scene_chunk, param_count);
    if (next == j.start) return false;
    j.count = next - j.start;
    j.start = next;
    return true;
}

bool scene_jobs::export_start(int n) {
    if (busy()) return false;
    export_ = begin_job(n);
    sink_.show_busy(busy_text("从场景%d导出...", n));
    return true;
}

bool scene_jobs::import_start(int n, const scene_buffer& scene) {
    if (busy()) return false;
    // begin_job empties the transfer record, so it must come before the image and names are filled
    // in.
    import_ = begin_job(n);
    buffer_ = scene;
    transfer_.image() = scene.values;
    for (int k = 0; k < chan_name_slots; ++k)
        transfer_.chan_name(k) = scene.text[k];
    transfer_.mode_name() = scene.name;
    sink_.show_busy(busy_text("导入到场景%d...", n));
    return true;
}

void scene_jobs::export_cancel() {
    if (!exporting()) return;
    // A reply still under way may set a done flag after this; begin_job clears the flags before
    // another job starts. buffer_ keeps its earlier scene, as an export fills it only on success.
    export_.state = 0;
    sink_.hide_busy();
}

void scene_jobs::step() {
    const uint32_t now = clock_.now_ms();
    export_step(now);
    import_step(now);
}

// Also used for repeats, so it must leave the job unchanged.
void scene_jobs::export_request(job& j) {
    switch (j.state) {
    case st_values:
        transfer_.xfer_read_block(j.mode, static_cast<uint16_t>(j.start), j.count);
        break;
    case st_texts:
        transfer_.xfer_read_chan_name(j.mode, j.slot);
        break;
    case st_name:
        transfer_.xfer_read_mode_name(j.mode);
        break;
    default:
        break;
    }
}

bool scene_jobs::export_reply(job& j) {
    switch (j.state) {
    case st_values:
        if (!transfer_.done(scene_transfer::block_read)) return false;
        if (!next_chunk(j)) j.state = st_texts;
        return true;
    case st_texts:
        if (!transfer_.done(scene_transfer::chan_name_read)) return false;
        if (++j.slot >= chan_name_slots) j.state = st_name;
        return true;
    case st_name:
        if (!transfer_.done(scene_transfer::mode_name_read)) return false;
        j.state = ex_success;
        return true;
    default:
        return false;
    }
}

void scene_jobs::import_request(job& j) {
    switch (j.state) {
    case st_values:
        transfer_.xfer_write_block(j.mode, static_cast<uint16_t>(j.start), j.count);
        break;
    case st_texts:
        transfer_.xfer_write_chan_name(j.mode, j.slot);
        break;
    case st_name:
        transfer_.xfer_write_mode_name(j.mode);
        break;
    case im_commit:
        transfer_.xfer_commit(j.mode);
        break;
    default:
        break;
    }
}

bool scene_jobs::import_reply(job& j) {
    switch (j.state) {
    case st_values:
        if (!transfer_.done(scene_transfer::block_written)) return false;
        if (!next_chunk(j)) j.state = st_texts;
        return true;
    case st_texts:
        if (!transfer_.done(scene_transfer::chan_name_written)) return false;
        if (++j.slot >= chan_name_slots) j.state = st_name;
        return true;
    case st_name:
        if (!transfer_.done(scene_transfer::mode_name_written)) return false;
        j.state = im_commit;
        return true;
    case im_commit:
        if (!transfer_.done(scene_transfer::committed)) return false;
        j.state = im_success;
        return true;
    default:
        return false;
    }
}

void scene_jobs::export_step(uint32_t now) {
    job& j = export_;
    if (j.state == 0) return;
    // The flag of the previous item stays set until the next request of its kind clears it.
    // Without the sent test, one block's answer could finish the next block too.
    if (j.sent && export_reply(j)) {
        j.accepted_at = now;
        j.sent = false;
    }
    if (j.state == ex_success || j.state == ex_failure) {
        export_finish(j.state == ex_success);
        return;
    }
    // Unsigned subtraction stays right when the clock wraps: sent at 0xFFFFFFF0, now 0x60 gives
    // 112 ms. The give-up time runs from the last accepted reply, or the job's start, so repeats
    // do not extend it.
    if (!j.sent) {
        export_request(j); // the first request of a state, or the next item, goes at once
        j.sent = true;
        j.sent_at = now;
    } else if (now - j.accepted_at > scene_give_up_ms) {
        export_finish(false);
    } else if (now - j.sent_at > scene_resend_ms) {
        export_request(j);
        j.sent_at = now;
    }
}

void scene_jobs::import_step(uint32_t now) {
    job& j = import_;
    if (j.state == 0) return;
    if (j.sent && import_reply(j)) {
        j.accepted_at = now;
        j.sent = false;
    }
    if (j.state == im_success || j.state == im_failure) {
        import_finish(j.state == im_success);
        return;
    }
    // With 10 ms steps and the name acknowledged at 10000, the commit goes out at 10510, is
    // repeated from 11020 on and is given up at 13010: the wait counts toward the 3000 ms.
    const uint32_t resend = j.state == im_commit ? scene_commit_resend_ms : scene_resend_ms;
    if (!j.sent) {
        // The commit waits 500 ms after the name was acknowledged; until it
        // is sent, no reply is looked for.
        if (j.state == im_commit && now - j.accepted_at <= scene_commit_resend_ms) return;
        import_request(j);
        j.sent = true;
        j.sent_at = now;
    } else if (now - j.accepted_at > scene_give_up_ms) {
        import_finish(false);
    } else if (now - j.sent_at > resend) {
        import_request(j);
        j.sent_at = now;
    }
}

void scene_jobs::export_finish(bool ok) {
    if (ok) {
        buffer_.values = transfer_.image();
        for (int k = 0; k < chan_name_slots; ++k)
            buffer_.text[k] = transfer_.chan_name(k);
        buffer_.name = transfer_.mode_name();
        sink_.notice(result(true, "导出成功!"));
        const std::string json = scene_file_text(buffer_, export_.mode);
        log_line(json.c_str());
        sink_.exported(json);
    } else {
        sink_.notice(result(false, "导出失败!"));
    }
    // Cleared after the sink calls: while exported() runs, busy() is still true and a start from
    // inside it is refused, so this line cannot wipe a new job.
    export_.state = 0;
    sink_.hide_busy();
}

void scene_jobs::import_finish(bool ok) {
    if (ok) {
        sink_.notice(result(true, "导入成功!"));
        sink_.imported();
    } else {
        sink_.notice(result(false, "导入失败!"));
    }
    import_.state = 0;
    sink_.hide_busy();
}

} // namespace vk
