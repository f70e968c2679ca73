/*
 * Computes the response of an equaliser made of at most one high-pass, one low-pass and a list of
 * peak bands, in hundredths of a dB per pixel column. Each band becomes up to four biquad
 * sections, whose power is evaluated at precomputed column frequencies. Setters and add functions
 * mark a band dirty and call the wake hook once; recompute then refreshes the dirty bands and
 * rebuilds the sum. Until then responses and sum are out of date. set_width replaces the columns
 * and recomputes everything at once.
 */
#include "model/eq_response.h"

#include <algorithm>
#include <cmath>

#include "model/value_convert.h"

namespace vk {

namespace {

// Qualities of the second-order stages, high-pass and low-pass variants.
constexpr double bw2_hp = 0.707106544800711, bw2_lp = 0.7071446287005226;
constexpr double bs_hp = 0.5773504926818718, bs_lp = 0.5774155654292669;
constexpr double bw3_hp = 0.9999992045996837, bw3_lp = 0.9997589510477013;
constexpr double bw4a_hp = 1.3065644940070889, bw4b_hp = 0.5411964065845227;
constexpr double bw4a_lp = 1.3067514717803075, bw4b_lp = 0.5411366136198881;
// Orders five and seven use one set of values for both variants.
constexpr double bw5a = 1.6180339888271817, bw5b = 0.6180339887902606;
constexpr double bw7a = 2.246979603823764, bw7b = 0.8019377357999808, bw7c = 0.5549581321144866;

// Quality 0 is a placeholder: stage_section returns for order 1 before it divides by q.
constexpr eq_stage first{1, 0};
constexpr eq_stage q2(double q) {
    return {2, q};
}

// In the table below, even codes hold the high-pass values and odd codes the low-pass ones. The
// code does not select the shape, though: stage_section learns that from the band's kind.
struct code_entry {
    int code;
    eq_cascade cascade;
};

// Each filter code and its stages: 12 ... 48 dB per octave in three
// families (Butterworth, Bessel, Linkwitz-Riley).
constexpr code_entry cascades[] = {
    {8, {1, {q2(bw2_hp)}}},
    {9, {1, {q2(bw2_lp)}}},
    {10, {1, {q2(bs_hp)}}},
    {11, {1, {q2(bs_lp)}}},
    {12, {2, {first, first}}},
    {13, {2, {first, first}}},
    {14, {2, {first, q2(bw3_hp)}}},
    {15, {2, {first, q2(bw3_lp)}}},
    {16, {2, {first, q2(bs_hp)}}},
    {17, {2, {first, q2(bs_lp)}}},
    {18, {2, {first, q2(bw2_hp)}}},
    {19, {2, {first, q2(bw2_lp)}}},
    {20, {2, {q2(bw4a_hp), q2(bw4b_hp)}}},
    {21, {2, {q2(bw4a_lp), q2(bw4b_lp)}}},
    {22, {2, {q2(bs_hp), q2(bs_hp)}}},
    {23, {2, {q2(bs_lp), q2(bs_lp)}}},
    {24, {2, {q2(bw2_hp), q2(bw2_hp)}}},
    {25, {2, {q2(bw2_lp), q2(bw2_lp)}}},
    {26,
     {4,
      {q2(0.5097956299341924), q2(0.6013447988467182), q2(0.8999759830684372),
       q2(2.5629186436560953)}}},
    {27,
     {4,
      {q2(0.509862408694738), q2(0.6013821034084735), q2(0.9000991248190391),
       q2(2.563485122055519)}}},
    {28, {4, {q2(bs_hp), q2(bs_hp), q2(bs_hp), q2(bs_hp)}}},
    {29, {4, {q2(bs_lp), q2(bs_lp), q2(bs_lp), q2(bs_lp)}}},
    {30, {4, {q2(bw4a_hp), q2(bw4b_hp), q2(bw4a_hp), q2(bw4b_hp)}}},
    {31, {4, {q2(bw4a_lp), q2(bw4b_lp), q2(bw4a_lp), q2(bw4b_lp)}}},
    {46, {3, {first, q2(bw5a), q2(bw5b)}}},
    {47, {3, {first, q2(bw5a), q2(bw5b)}}},
    {48, {3, {first, q2(bs_hp), q2(bs_hp)}}},
    {49, {3, {first, q2(bs_lp), q2(bs_lp)}}},
    {50, {3, {first, q2(bw2_hp), q2(bw3_hp)}}},
    {51, {3, {first, q2(bw2_lp), q2(bw3_lp)}}},
    {52, {3, {q2(0.5176381882164414), q2(bw2_hp), q2(1.931851489633714)}}},
    {53, {3, {q2(0.5175921050402528), q2(bw2_lp), q2(1.9314301856396467)}}},
    {54, {3, {q2(bs_hp), q2(bs_hp), q2(bs_hp)}}},
    {55, {3, {q2(bs_lp), q2(bs_lp), q2(bs_lp)}}},
    {56, {4, {first, first, q2(bw3_hp), q2(bw3_hp)}}},
    {57, {4, {first, first, q2(bw3_lp), q2(bw3_lp)}}},
    {58, {4, {first, q2(bw7a), q2(bw7b), q2(bw7c)}}},
    {59, {4, {first, q2(bw7a), q2(bw7b), q2(bw7c)}}},
    {60, {4, {first, q2(bs_hp), q2(bs_hp), q2(bs_hp)}}},
    {61, {4, {first, q2(bs_lp), q2(bs_lp), q2(bs_lp)}}},
    {62, {4, {first, q2(bw3_hp), q2(bw4a_hp), q2(bw4b_hp)}}},
    {63, {4, {first, q2(bw3_lp), q2(bw4a_lp), q2(bw4b_lp)}}},
};

// Angle in radians per sample: half the sample rate gives pi.
double omega(double hz) {
    return hz * eq_two_pi / eq_sample_rate;
}

// Coefficients are divided by the leading denominator term, which eq_section_power therefore takes
// as 1. The gain far inside the passband is 1.
eq_biquad stage_section(const eq_stage& stage, bool high, double w0) {
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    if (stage.order == 1) {
        // A cutoff at a quarter of the sample rate gives s = 1, c = 0, k = 0 and b = 0.5, so the
        // power there is 0.5, about -3 dB.
        const double k = c / (1 + s);
        const double b = high ? (1 + k) / 2 : (1 - k) / 2;
        return {b, high ? -b : b, 0, -k, 0};
    }
    // The power at the cutoff comes out as q squared: 0.7071 gives 0.5, about -3 dB, and two such
    // stages in a row about -6 dB.
    const double alpha = s / (2 * stage.q);
    const double a0 = 1 + alpha;
    const double b0 = (high ? (1 + c) : (1 - c)) / 2 / a0;
    const double b1 = (high ? -(1 + c) : (1 - c)) / a0;
    return {b0, b1, b0, -2 * c / a0, (1 - alpha) / a0};
}

} // namespace

std::vector<eq_column> eq_column_table(int width) {
    std::vector<eq_column> table;
    if (width <= 0) return table;
    table.reserve(static_cast<size_t>(width));
    // Columns are evenly spaced in the logarithm of the frequency. The high end itself would be
    // column `width`, one past the table.
    for (int j = 0; j < width; ++j) {
        const double f =
            std::exp(eq_ln_low + static_cast<double>(j) / width * (eq_ln_high - eq_ln_low));
        const double w = omega(f);
        // Sine and cosine are kept so that recomputing a band needs no trigonometry per column.
        table.push_back({f, std::sin(w), std::cos(w)});
    }
    return table;
}

int eq_freq_x(double hz, int width) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(hz > 0)) return 0;
    // The small bias keeps a column's own frequency, which comes back from
    // exp and log a rounding error below its column, in that column.
    const double x = width * (std::log(hz) - eq_ln_low) / (eq_ln_high - eq_ln_low) + 1e-7;
    // The clamp only keeps the cast within int; a frequency outside the range still gives a column
    // outside the plot, negative below the low end.
    return static_cast<int>(trunc_toward_zero(std::clamp(x, -1e6, 1e6)));
}

eq_cascade eq_filter_cascade(int code) {
    for (const code_entry& e : cascades)
        if (e.code == code) return e.cascade;
    // An unknown code has no stages, which compute turns into a flat response of 0.
    return {0, {}};
}

// a is the square root of the amplitude gain: 6 dB gives a = 1.41, and the centre gain a * a =
// 2.0. At 0 dB a is 1, numerator and denominator match, and the section is flat. Unusable input
// gives a section that passes the signal unchanged.
eq_biquad eq_peak_section(double hz, double gain_db, double q) {
    if (!(hz > 0) || !(q > 0)) return {1, 0, 0, 0, 0};
    const double w0 = omega(hz);
    const double a = std::pow(10.0, gain_db / 40);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha / a;
    const double b1 = -2 * std::cos(w0) / a0;
    return {(1 + alpha * a) / a0, b1, (1 - alpha * a) / a0, b1, (1 - alpha / a) / a0};
}

// Any kind other than high-pass is tested as a low-pass, so a peak band must not be passed in.
bool eq_filter_is_off(int kind, double hz) {
    return kind == eq_kind_hpf ? hz <= eq_hpf_off : hz >= eq_lpf_off;
}

// Returns how many sections were written; entries of out beyond that are left untouched. The four
// places match the longest cascade in the table.
int eq_filter_sections(int kind, double hz, int code, eq_biquad out[4]) {
    if (eq_filter_is_off(kind, hz)) return 0;
    const eq_cascade cascade = eq_filter_cascade(code);
    const double w0 = omega(hz);
    for (int i = 0; i < cascade.count; ++i)
        out[i] = stage_section(cascade.stages[i], kind == eq_kind_hpf, w0);
    return cascade.count;
}

// Squared magnitude at one frequency. The double-angle formulas supply the second delay's terms,
// and the sign of the imaginary parts is left out because they are squared.
double eq_section_power(const eq_biquad& s, double sin_w, double cos_w) {
    const double cos2 = cos_w * cos_w - sin_w * sin_w;
    const double sin2 = 2 * sin_w * cos_w;
    const double nr = s.b0 + s.b1 * cos_w + s.b2 * cos2;
    const double ni = s.b1 * sin_w + s.b2 * sin2;
    const double dr = 1 + s.a1 * cos_w + s.a2 * cos2;
    const double di = s.a1 * sin_w + s.a2 * sin2;
    return (nr * nr + ni * ni) / (dr * dr + di * di);
}

int16_t eq_hundredths(double db) {
    if (std::isnan(db)) return 0;
    // Limits the value before rounding, so even the minus infinity of a zero power can be
    // converted; it ends at eq_floor. For example, -3.014 dB becomes -301.
    const double x = std::clamp(db * 100, -40000.0, 40000.0);
    const long long r = round_half_away(x);
    return static_cast<int16_t>(std::clamp<long long>(r, eq_floor, 32767));
}

// The caller must take ownership of the returned pointer. Ids come from one counter shared by
// filters and bands, so they do not repeat between them.
eq_band* eq_response::make(int kind, double hz) {
    auto* b = new eq_band;
    b->id = ++counter_;
    b->owner = this;
    b->kind = kind;
    b->freq = hz;
    b->freq_h = static_cast<int32_t>(round_half_away(hz * 100));
    b->gain_h = 0;
    b->q_h = 100;
    b->response.assign(columns_.size(), 0);
    return b;
}

int eq_response::add_hpf(double hz, int code) {
    // A second high-pass is refused with -1 and the existing one stays as it is.
    if (hpf_) return -1;
    hpf_.reset(make(eq_kind_hpf, hz));
    hpf_->code = code;
    mark_dirty(hpf_.get());
    return static_cast<int>(hpf_->id);
}

int eq_response::add_lpf(double hz, int code) {
    if (lpf_) return -1;
    lpf_.reset(make(eq_kind_lpf, hz));
    lpf_->code = code;
    mark_dirty(lpf_.get());
    return static_cast<int>(lpf_->id);
}

int eq_response::add_band(double hz, double gain_db, double q) {
    eq_band* b = make(eq_kind_band, hz);
    b->gain = gain_db;
    // The hundredths are set along with the values because the setters compare against them to
    // detect a change.
    b->gain_h = static_cast<int32_t>(round_half_away(gain_db * 100));
    b->q = q;
    b->q_h = static_cast<int32_t>(round_half_away(q * 100));
    bands_.emplace_back(b);
    mark_dirty(b);
    return static_cast<int>(b->id);
}

eq_band* eq_response::band(int index) const {
    return index >= 0 && index < band_count() ? bands_[static_cast<size_t>(index)].get() : nullptr;
}

// The pointers are borrowed; the response keeps ownership.
std::vector<eq_band*> eq_response::all_bands() const {
    std::vector<eq_band*> all;
    if (hpf_) all.push_back(hpf_.get());
    if (lpf_) all.push_back(lpf_.get());
    for (const auto& b : bands_)
        all.push_back(b.get());
    return all;
}

// Every band is computed whether dirty or not, since new columns make all stored responses
// invalid. Clearing dirty_ afterwards leaves nothing for recompute to do.
void eq_response::set_width(int width) {
    columns_ = eq_column_table(width);
    for (eq_band* b : all_bands())
        compute(*b);
    rebuild_sum();
    dirty_ = false;
}

void eq_response::mark_dirty(eq_band* band) {
    band->dirty = true;
    // The hook runs for the first change after a recompute; later ones join the same pass. dirty_
    // is set before the call, so a hook that ran recompute at once would find the work.
    if (dirty_) return;
    dirty_ = true;
    if (wake_) wake_();
}

// Returns false when nothing changed, so the caller can tell whether there is a new curve.
bool eq_response::recompute() {
    if (!dirty_) return false;
    for (eq_band* b : all_bands())
        if (b->dirty) compute(*b);
    rebuild_sum();
    dirty_ = false;
    ++passes_;
    return true;
}

void eq_response::compute(eq_band& band) {
    band.dirty = false;
    ++band_computations_;
    band.response.resize(columns_.size());
    eq_biquad sections[4];
    int n = 1;
    if (band.kind == eq_kind_band)
        sections[0] = eq_peak_section(band.freq, band.gain, band.q);
    else
        n = eq_filter_sections(band.kind, band.freq, band.code, sections);
    // An off filter or an unknown code contributes 0 dB at each column.
    if (n == 0) {
        std::fill(band.response.begin(), band.response.end(), int16_t{0});
        return;
    }
    // Multiplying the powers adds the sections' decibels and needs one logarithm per column. The
    // factor is 10, not 20, because these are powers.
    for (size_t j = 0; j < columns_.size(); ++j) {
        double power = 1;
        for (int i = 0; i < n; ++i)
            power *= eq_section_power(sections[i], columns_[j].sin_w, columns_[j].cos_w);
        band.response[j] = eq_hundredths(10 * std::log10(power));
    }
}

// Adding decibels corresponds to running the bands in series. The sum is built anew, so a band's
// former share needs no subtracting.
void eq_response::rebuild_sum() {
    sum_.assign(columns_.size(), 0);
    for (const eq_band* b : all_bands())
        for (size_t j = 0; j < sum_.size() && j < b->response.size(); ++j)
            sum_[j] += b->response[j];
}

namespace {

// Stores a value of a band when its hundredths differ from the stored ones.
bool store(eq_band* band, double value, double& field, int32_t& hundredths) {
    if (band == nullptr || !std::isfinite(value)) return false;
    const auto h = static_cast<int32_t>(round_half_away(value * 100));
    // Changes too small to alter the hundredths are dropped: from 1000 Hz, 1000.001 still rounds
    // to 100000, so the field keeps 1000 and no recompute is asked for.
    if (h == hundredths) return false;
    hundredths = h;
    field = value;
    if (band->owner != nullptr) band->owner->mark_dirty(band);
    return true;
}

} // namespace

bool eq_band_set_freq(eq_band* band, double hz) {
    // The null test must come before the call, because passing band->freq by reference already
    // needs a valid band.
    return band != nullptr && store(band, hz, band->freq, band->freq_h);
}

bool eq_band_set_gain(eq_band* band, double db) {
    return band != nullptr && store(band, db, band->gain, band->gain_h);
}

bool eq_band_set_q(eq_band* band, double q) {
    return band != nullptr && store(band, q, band->q, band->q_h);
}

bool eq_band_set_code(eq_band* band, int code) {
    if (band == nullptr || band->code == code) return false;
    band->code = code;
    // A band without an owner still takes the new code, but nothing is scheduled.
    if (band->owner != nullptr) band->owner->mark_dirty(band);
    return true;
}

double eq_band_freq(const eq_band* band) {
    return band != nullptr ? band->freq : 0;
}

double eq_band_gain(const eq_band* band) {
    return band != nullptr ? band->gain : 0;
}

} // namespace vk
