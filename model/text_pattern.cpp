/*
 * Compiles a pattern once and then runs it over any number of texts. The parser turns the pattern
 * into a tree of pieces, the compiler flattens the tree into a program of instructions that refer
 * to each other by index, and the matcher advances all live threads through that program one
 * character at a time. The order of threads in a list is their priority, which is what makes
 * quantifiers greedy. A pattern that fails to parse leaves no program, and matching then returns
 * false at once.
 */
#include "model/text_pattern.h"

#include <array>

namespace vk {

namespace {

using instr = text_pattern::instr;

// Parsed pattern: a sequence of pieces, each an atom with a quantifier.
struct piece {
    enum kind_t { any_of, sub_group, begin_line, end_line } kind = any_of;
    std::bitset<256> set;
    int group = 0;
    std::vector<piece> children; // group content
    char quant = 0;              // 0, '*', '+' or '?'
};

// Any other escaped character stands for itself: "\." is a plain dot, and "\n" is the letter n,
// not a newline.
std::bitset<256> escape_set(char c) {
    std::bitset<256> s;
    if (c == 's') {
        for (char w : {' ', '\t', '\n', '\v', '\f', '\r'})
            s.set(static_cast<unsigned char>(w));
    } else if (c == 'd') {
        for (char d = '0'; d <= '9'; ++d)
            s.set(static_cast<unsigned char>(d));
    } else {
        s.set(static_cast<unsigned char>(c));
    }
    return s;
}

class parser {
public:
    explicit parser(std::string_view p) : p_(p) {}

    // A sequence also stops at ')', so the position test is what rejects an unmatched one, as in
    // "a)b".
    bool parse(std::vector<piece>& out) { return sequence(out) && pos_ == p_.size(); }
    int groups() const { return groups_; }

private:
    bool at_end() const { return pos_ >= p_.size(); }

    bool sequence(std::vector<piece>& out) {
        while (!at_end() && p_[pos_] != ')') {
            piece pc;
            if (!atom(pc)) return false;
            // One quantifier per atom: in "a+?" the '?' is left for the next atom() call, which
            // refuses it.
            if (!at_end() && (p_[pos_] == '*' || p_[pos_] == '+' || p_[pos_] == '?')) {
                if (pc.kind == piece::begin_line || pc.kind == piece::end_line) return false;
                pc.quant = p_[pos_++];
            }
            out.push_back(std::move(pc));
        }
        return true;
    }

    bool atom(piece& pc) {
        const char c = p_[pos_++];
        switch (c) {
        case '^':
            pc.kind = piece::begin_line;
            return true;
        case '$':
            pc.kind = piece::end_line;
            return true;
        case '.':
            pc.set.set();
            return true;
        case '\\':
            if (at_end()) return false;
            pc.set = escape_set(p_[pos_++]);
            return true;
        case '[':
            return char_class(pc.set);
        case '(':
            if (groups_ >= text_pattern::max_groups) return false;
            pc.kind = piece::sub_group;
            // Numbered before the content is parsed, so groups count by opening bracket: in
            // "((a)b)" the outer group is 1 and the inner one 2.
            pc.group = ++groups_;
            if (!sequence(pc.children) || at_end()) return false;
            ++pos_; // ')'
            return true;
        case '*':
        case '+':
        case '?':
        case ')':
        case ']':
            return false;
        default:
            pc.set.set(static_cast<unsigned char>(c));
            return true;
        }
    }

    bool char_class(std::bitset<256>& set) {
        const bool negate = !at_end() && p_[pos_] == '^';
        if (negate) ++pos_;
        bool first = true;
        // A ']' in first place is an ordinary member, so "[]a]" holds ']' and 'a'.
        while (!at_end() && (p_[pos_] != ']' || first)) {
            first = false;
            unsigned char lo = static_cast<unsigned char>(p_[pos_++]);
            if (lo == '\\') {
                if (at_end()) return false;
                set |= escape_set(p_[pos_++]);
                continue;
            }
            // A '-' just before the closing bracket is not a range: "[+-]" holds both signs.
            if (pos_ + 1 < p_.size() && p_[pos_] == '-' && p_[pos_ + 1] != ']') {
                const auto hi = static_cast<unsigned char>(p_[pos_ + 1]);
                pos_ += 2;
                // The counter is an int because an unsigned char could never pass an upper end of
                // 255. A reversed range such as "9-0" adds nothing.
                for (int ch = lo; ch <= hi; ++ch)
                    set.set(ch);
                continue;
            }
            set.set(lo);
        }
        if (at_end()) return false;
        ++pos_; // ']'
        if (negate) set.flip();
        return true;
    }

    std::string_view p_;
    size_t pos_ = 0;
    int groups_ = 0;
};

class compiler {
public:
    explicit compiler(std::vector<instr>& prog) : prog_(prog) {}

    void sequence(const std::vector<piece>& seq) {
        for (const piece& pc : seq)
            quantified(pc);
    }

private:
    // Returns an index rather than a reference, since later emits may reallocate the program while
    // a split still waits for its targets.
    int emit(instr::op_code op, int x = 0, int y = 0) {
        instr in{op, {}, x, y};
        prog_.push_back(in);
        return static_cast<int>(prog_.size()) - 1;
    }
    int here() const { return static_cast<int>(prog_.size()); }

    void quantified(const piece& pc) {
        switch (pc.quant) {
        case '?': {
            // The split is emitted first and patched once the addresses are known. Its x target,
            // tried first, enters the atom; y skips it.
            const int s = emit(instr::split);
            prog_[s].x = here();
            atom(pc);
            prog_[s].y = here();
            break;
        }
        case '*': {
            // "a*" at address 0 becomes 0: split to 1 or 3, 1: chars a, 2: jump to 0, with 3 as
            // the next free address.
            const int s = emit(instr::split);
            prog_[s].x = here();
            atom(pc);
            emit(instr::jump, s);
            prog_[s].y = here();
            break;
        }
        case '+': {
            // The atom comes before the split, so it runs at least once; the split prefers going
            // back to the start over leaving.
            const int start = here();
            atom(pc);
            const int s = emit(instr::split, start);
            prog_[s].y = here();
            break;
        }
        default:
            atom(pc);
        }
    }

    void atom(const piece& pc) {
        switch (pc.kind) {
        case piece::begin_line:
            emit(instr::bol);
            break;
        case piece::end_line:
            emit(instr::eol);
            break;
        case piece::sub_group:
            // Group g records its start in slot 2g and its end in 2g + 1. Groups count from 1, so
            // slots 0 and 1 stay unused.
            emit(instr::save, 2 * pc.group);
            sequence(pc.children);
            emit(instr::save, 2 * pc.group + 1);
            break;
        default:
            prog_[emit(instr::chars)].set = pc.set;
        }
    }

    std::vector<instr>& prog_;
};

constexpr int slot_count = 2 * (text_pattern::max_groups + 1);
using captures = std::array<int, slot_count>;

// Parallel lists: caps[t] belongs to the thread at pcs[t], and earlier entries have priority.
struct thread_list {
    std::vector<int> pcs;
    std::vector<captures> caps;
};

// Runs the program over the text with one thread per program position.
class pike_vm {
public:
    pike_vm(const std::vector<instr>& prog, std::string_view text)
        : prog_(prog), text_(text), mark_(prog.size(), -1) {}

    bool run(captures& result) {
        thread_list current;
        thread_list next;
        captures start;
        start.fill(-1);
        add(current, 0, start, 0);
        for (size_t i = 0;; ++i) {
            if (current.pcs.empty()) return false;
            next.pcs.clear();
            next.caps.clear();
            for (size_t t = 0; t < current.pcs.size(); ++t) {
                const instr& in = prog_[current.pcs[t]];
                // A thread that finishes before the end of the text is dropped, which enforces the
                // whole-text match; lower-priority threads go on.
                if (in.op == instr::done) {
                    if (i == text_.size()) {
                        result = current.caps[t];
                        return true; // highest-priority thread at the end of the text
                    }
                    continue;
                }
                // Only chars and done instructions enter a list, because add() resolves the
                // others, so the set is meaningful here.
                if (i < text_.size() && in.set.test(static_cast<unsigned char>(text_[i]))) {
                    add(next, current.pcs[t] + 1, current.caps[t], i + 1);
                }
            }
            if (i == text_.size()) return false;
            std::swap(current, next);
        }
    }

private:
    // Follows jumps, splits, saves and assertions from pc at text position i.
    void add(thread_list& list, int pc, captures caps, size_t i) {
        // The first thread to reach an instruction at a position keeps it, so the higher-priority
        // captures win. This also ends loops that consume nothing, as in "(a*)*", and bounds the
        // work per character by the program size. Lists for i and i + 1 can share the marks
        // because the positions differ.
        if (mark_[pc] == static_cast<long>(i)) return;
        mark_[pc] = static_cast<long>(i);
        const instr& in = prog_[pc];
        switch (in.op) {
        case instr::jump:
            add(list, in.x, caps, i);
            return;
        case instr::split:
            add(list, in.x, caps, i);
            add(list, in.y, caps, i);
            return;
        case instr::save:
            caps[in.x] = static_cast<int>(i);
            add(list, pc + 1, caps, i);
            return;
        case instr::bol:
            if (i == 0) add(list, pc + 1, caps, i);
            return;
        case instr::eol:
            if (i == text_.size()) add(list, pc + 1, caps, i);
            return;
        default:
            list.pcs.push_back(pc);
            list.caps.push_back(caps);
        }
    }

    const std::vector<instr>& prog_;
    std::string_view text_;
    std::vector<long> mark_; // text position at which each pc was last added
};

} // namespace

text_pattern::text_pattern(const char* pattern) {
    std::vector<piece> pieces;
    parser p(pattern != nullptr ? pattern : "");
    if (pattern == nullptr || !p.parse(pieces)) return;
    compiler(program_).sequence(pieces);
    program_.push_back(instr{instr::done, {}, 0, 0});
    groups_ = p.groups();
    valid_ = true;
}

bool text_pattern::match(std::string_view text, std::string_view* groups, int count) const {
    if (!valid_) return false;
    captures caps;
    if (!pike_vm(program_, text).run(caps)) return false;
    for (int g = 0; g < count && groups != nullptr; ++g) {
        // Result g is capture group g + 1. The test against groups_ also keeps the slot index in
        // range when the caller asks for more groups than the pattern has.
        const int b = g + 1 <= groups_ ? caps[2 * (g + 1)] : -1;
        const int e = g + 1 <= groups_ ? caps[2 * (g + 1) + 1] : -1;
        // The views point into the caller's text and last only as long as its storage.
        groups[g] = b >= 0 && e >= b ? text.substr(b, e - b) : std::string_view();
    }
    return true;
}

} // namespace vk
