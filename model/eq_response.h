// The magnitude response of a channel's equaliser, per column of a
// logarithmic frequency axis (14 Hz ... 24 kHz at 48 kHz sampling): the
// high-pass and low-pass filter cascades and the peaking bands, each kept in
// hundredths of a dB, and their sum. A band is recomputed only after it
// changed; the owner is told (wake) so it can batch the recomputation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vk {

constexpr double eq_ln_low = 2.6390573296152584;  // ln 14
constexpr double eq_ln_high = 10.085809109330082; // ln 24000
constexpr double eq_two_pi = 6.2831854820251465;  // 2 pi, as the mixer rounds it
constexpr double eq_sample_rate = 48000;
constexpr double eq_hpf_off = 19.600000381469727; // a high-pass filter at or below is off
constexpr double eq_lpf_off = 20001;              // a low-pass filter at or above is off
constexpr int16_t eq_floor = -32767;              // stored for anything lower

enum eq_kind : int { eq_kind_hpf = 0, eq_kind_lpf = 1, eq_kind_band = 2 };

// One column of the axis: its frequency and the sine and cosine of its
// normalised angular frequency.
struct eq_column {
    double freq;
    double sin_w;
    double cos_w;
};

// The columns of an axis `width` pixels wide (none for width <= 0).
std::vector<eq_column> eq_column_table(int width);

// The column of a frequency on an axis `width` pixels wide: 0 at 14 Hz,
// `width` at 24 kHz. A column's own frequency maps back to that column.
int eq_freq_x(double hz, int width);

// A normalised biquad section (a0 = 1).
struct eq_biquad {
    double b0, b1, b2, a1, a2;
};

// One stage of a filter cascade: first order, or second order with quality q.
struct eq_stage {
    int order;
    double q;
};

struct eq_cascade {
    int count;
    eq_stage stages[4];
};

// The stages of a filter code. Codes 64 ... 69 and codes the mixer does not
// define (below 8, 32 ... 45, above 69) have no stages: a flat response.
eq_cascade eq_filter_cascade(int code);

// The peaking section of a band (unity when the frequency or Q is not
// positive) and the sections of a filter of `kind` (none when it is off).
eq_biquad eq_peak_section(double hz, double gain_db, double q);
int eq_filter_sections(int kind, double hz, int code, eq_biquad out[4]);
bool eq_filter_is_off(int kind, double hz);

// |H|^2 of a section at a column.
double eq_section_power(const eq_biquad& s, double sin_w, double cos_w);

// round(100 x dB), halves away from zero, held to -32767 ... 32767 (-32767
// for -inf, 0 for a value that is not a number).
int16_t eq_hundredths(double db);

class eq_response;

struct eq_band {
    uint32_t id = 0;
    eq_response* owner = nullptr;
    int kind = eq_kind_band;
    double freq = 1000;
    double gain = 0;               // bands only
    double q = 1;                  // bands only
    int code = 0;                  // filters only
    std::vector<int16_t> response; // hundredths of a dB per column
    int32_t freq_h = 0, gain_h = 0, q_h = 0;
    bool dirty = true;
};

class eq_response {
public:
    // Called when a band became dirty while none was (the owner's cue to
    // schedule recompute()).
    void set_wake(std::function<void()> wake) { wake_ = std::move(wake); }

    // The new band's id, or -1 when that filter already exists.
    int add_hpf(double hz, int code);
    int add_lpf(double hz, int code);
    int add_band(double hz, double gain_db, double q);

    eq_band* hpf() const { return hpf_.get(); }
    eq_band* lpf() const { return lpf_.get(); }
    eq_band* band(int index) const; // null outside 0 ... count - 1
    int band_count() const { return static_cast<int>(bands_.size()); }
    // The held-marker order: high-pass, low-pass, then the bands.
    std::vector<eq_band*> all_bands() const;

    // A new axis: the column table, every band and the sum.
    void set_width(int width);
    int width() const { return static_cast<int>(columns_.size()); }
    const std::vector<eq_column>& columns() const { return columns_; }

    // Recomputes the dirty bands and the sum; false when none was dirty.
    bool recompute();
    bool dirty() const { return dirty_; }
    // Hundredths of a dB per column: the filters plus every band.
    const std::vector<int32_t>& sum() const { return sum_; }

    // Counters for tests and benchmarks: recompute passes that found work,
    // and single band responses computed.
    uint64_t passes() const { return passes_; }
    uint64_t band_computations() const { return band_computations_; }

    void mark_dirty(eq_band* band);

private:
    eq_band* make(int kind, double hz);
    void compute(eq_band& band);
    void rebuild_sum();

    std::unique_ptr<eq_band> hpf_, lpf_;
    std::vector<std::unique_ptr<eq_band>> bands_;
    std::vector<eq_column> columns_;
    std::vector<int32_t> sum_;
    std::function<void()> wake_;
    uint32_t counter_ = 0;
    bool dirty_ = false;
    uint64_t passes_ = 0;
    uint64_t band_computations_ = 0;
};

// Setters: a value equal to the stored one in hundredths (the code: equal)
// changes nothing and returns false; otherwise it is stored, the band marked
// dirty and its owner woken. Values that are not finite are refused.
bool eq_band_set_freq(eq_band* band, double hz);
bool eq_band_set_gain(eq_band* band, double db);
bool eq_band_set_q(eq_band* band, double q);
bool eq_band_set_code(eq_band* band, int code);
double eq_band_freq(const eq_band* band);
double eq_band_gain(const eq_band* band);

} // namespace vk
