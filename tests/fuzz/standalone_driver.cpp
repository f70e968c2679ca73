// Replays a fuzz target without libFuzzer: every file of the corpus folder given
// as the first argument, then a number of pseudo-random inputs (second argument)
// derived from those files by simple mutations. Used where clang's libFuzzer is
// not available, so the smoke run works in every build.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::vector<uint8_t>> load_corpus(const char* dir) {
    std::vector<std::vector<uint8_t>> seeds;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

std::vector<uint8_t> mutate(std::vector<uint8_t> input, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (rng() % 4) {
        case 0: // flip a byte
            if (!input.empty()) input[rng() % input.size()] = static_cast<uint8_t>(rng());
            break;
        case 1: // insert a byte
            input.insert(input.begin() + (input.empty() ? 0 : rng() % (input.size() + 1)),
                         static_cast<uint8_t>(rng()));
            break;
        case 2: // drop a byte
            if (!input.empty()) input.erase(input.begin() + rng() % input.size());
            break;
        default: // truncate
            if (!input.empty()) input.resize(rng() % input.size());
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const auto seeds = load_corpus(argv[1]);
    const long runs = argc > 2 ? std::atol(argv[2]) : 10000;
    for (const auto& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());
    std::mt19937 rng(12345);
    for (long i = 0; i < runs; ++i) {
        const auto input = mutate(seeds[rng() % seeds.size()], rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu seeds, %ld mutated inputs: ok\n", seeds.size(), runs);
    return 0;
}
