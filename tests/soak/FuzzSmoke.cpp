// A short fuzzing run for builds without libFuzzer: feeds a fuzz target its seed files and
// random changes of them (bytes flipped, cut, inserted, repeated, two files spliced). The long
// runs use libFuzzer itself (tools/soak/run).
// Usage: fuzz_smoke_TARGET [--runs N] [--seed S] SEED_FOLDER...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target this program is linked with. C linkage keeps the name the same as the
// one libFuzzer calls, so one target serves both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Stacks one to four changes on a copy of one seed. The seeds must not be empty, which main makes
// sure of. All choices come from the one generator, so their sequence follows from its seed.
Bytes Mutated(const std::vector<Bytes>& seeds, std::mt19937_64& random) {
    // Gives an index from 0 to below - 1. Zero is handled apart because below - 1 would wrap round
    // to a huge bound.
    auto pick = [&](size_t below) {
        return below == 0 ? 0 : std::uniform_int_distribution<size_t>(0, below - 1)(random);
    };
    Bytes bytes = seeds[pick(seeds.size())];
    for (int changes = static_cast<int>(pick(4)) + 1; changes > 0; --changes) {
        switch (pick(5)) {
        case 0:
            for (int i = static_cast<int>(pick(8)) + 1; i > 0 && !bytes.empty(); --i)
                bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8));
            break;
        case 1:
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 2: {
            const size_t at = pick(bytes.size() + 1);
            // Every byte goes in at the same place, pushing the earlier ones back; a place equal
            // to the size appends.
            for (int i = static_cast<int>(pick(16)) + 1; i > 0; --i)
                bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
            break;
        }
        case 3:
            if (!bytes.empty()) {
                // The length is limited to what follows from: with 10 bytes and from 7 it is 1 to
                // 3.
                const size_t from = pick(bytes.size()), length = pick(bytes.size() - from) + 1;
                // The piece is copied out first, since a vector cannot insert a range of its own
                // elements.
                const Bytes piece(bytes.begin() + static_cast<long>(from),
                                  bytes.begin() + static_cast<long>(from + length));
                bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size() + 1)),
                             piece.begin(), piece.end());
            }
            break;
        default: {
            const Bytes& other = seeds[pick(seeds.size())];
            // Either part may be empty, so a splice can also leave just a head, just a tail or
            // nothing.
            const size_t cut = pick(bytes.size() + 1), from = pick(other.size() + 1);
            bytes.resize(cut);
            bytes.insert(bytes.end(), other.begin() + static_cast<long>(from), other.end());
        }
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    unsigned long long seed = std::random_device{}();
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if ((word == "--runs" || word == "--seed") && i + 1 < argc) {
            const unsigned long long value = std::strtoull(argv[++i], nullptr, 10);
            if (word == "--runs")
                runs = static_cast<long>(value);
            else
                seed = value;
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(word)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [--runs N] [--seed S] SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    // Printed before the first input, so the seed is known even if the target crashes. A replay
    // also needs the same files, read in the same order.
    std::printf("seed %llu (replay with --seed %llu)\n", seed, seed);
    std::mt19937_64 random(seed);
    // The seed files go in unchanged first, and count towards the total printed at the end.
    for (const Bytes& bytes : seeds)
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    for (long i = 0; i < runs; ++i) {
        const Bytes bytes = Mutated(seeds, random);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    // Reached only when every call has returned; a crash ends the process before this line.
    std::printf("executions %ld over %zu seed files, findings 0\n",
                runs + static_cast<long>(seeds.size()), seeds.size());
    return 0;
}
