// Export of a stored mode to a scene file and import of a scene file into a
// stored mode: two state machines over the scene-transfer messages, stepped
// every 10 ms. They re-send a request after 100 ms without a reply and give up
// after 3000 ms without an accepted one.
#pragma once

#include <cstdint>
#include <string>

#include "model/engine_events.h"
#include "model/scene_file.h"

namespace vk {

class scene_transfer;
class clock_source;

// What the user sees of a running job.
class scene_job_sink {
public:
    virtual ~scene_job_sink() = default;
    // The busy overlay with a white message in front of everything.
    virtual void show_busy(const std::string& /*text*/) {}
    virtual void hide_busy() {}
    // The job's result.
    virtual void notice(const vk::notice& /*n*/) {}
    // An export finished reading the mode: the file text to save.
    virtual void exported(const std::string& /*json*/) {}
    // An import was committed: the mode names should be read again.
    virtual void imported() {}
};

// Values move in chunks: start 0, 60, ..., 2580 with 60 words, then start 2619
// with 39 (the exchange the mixer expects).
constexpr int scene_chunk = 60;
constexpr uint32_t scene_step_ms = 10;
constexpr uint32_t scene_resend_ms = 100;
constexpr uint32_t scene_commit_resend_ms = 500;
constexpr uint32_t scene_give_up_ms = 3000;

class scene_jobs {
public:
    scene_jobs(scene_transfer& transfer, clock_source& clock, scene_job_sink& sink);

    // Starts exporting mode n (1 ... 16), or importing `scene` into mode n;
    // false while either job runs: both go through the one transfer record,
    // whose replies would otherwise be taken for the other job's.
    bool export_start(int n);
    bool import_start(int n, const scene_buffer& scene);

    // Stops a running export without a result: no notice, nothing exported.
    void export_cancel();

    // One 10 ms step of each running job.
    void step();

    bool exporting() const { return export_.state != 0; }
    bool importing() const { return import_.state != 0; }
    bool busy() const { return exporting() || importing(); }
    // The scene the last export read or the last import wrote.
    const scene_buffer& buffer() const { return buffer_; }

private:
    struct job {
        int state = 0;
        int mode = 0;
        int start = 0; // value chunk in flight: first index
        int count = 0; // and its length
        int slot = 0;  // text slot in flight
        bool sent = false;
        uint32_t sent_at = 0;
        uint32_t accepted_at = 0;
    };

    void export_step(uint32_t now);
    void import_step(uint32_t now);
    void export_request(job& j);
    void import_request(job& j);
    bool export_reply(job& j);
    bool import_reply(job& j);
    void export_finish(bool ok);
    void import_finish(bool ok);
    // Moves the job to the next value chunk after the one for `j.start`;
    // false when the values are done.
    static bool next_chunk(job& j);
    job begin_job(int mode);

    scene_transfer& transfer_;
    clock_source& clock_;
    scene_job_sink& sink_;
    scene_buffer buffer_;
    job export_;
    job import_;
};

} // namespace vk
