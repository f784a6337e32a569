#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

// The few flags of the soak runs: a count (--kills N, --events N, ...) and --seed S. A run
// without --seed draws one and prints it, so that a failure can be replayed.
struct SoakArgs {
    long count = 0;
    unsigned long long seed = 0;

    static SoakArgs Parse(int argc, char** argv, std::string_view countFlag, long defaultCount) {
        SoakArgs args;
        args.count = defaultCount;
        args.seed = std::random_device{}();
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string_view flag = argv[i];
            const std::string_view value = argv[i + 1];
            const bool isCount = flag == countFlag;
            unsigned long long number = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if ((!isCount && flag != "--seed") || error != std::errc{} ||
                end != value.data() + value.size())
                Usage(argv[0], countFlag);
            if (isCount)
                args.count = static_cast<long>(number);
            else
                args.seed = number;
        }
        if ((argc - 1) % 2 != 0) Usage(argv[0], countFlag);
        std::printf("seed %llu (replay with --seed %llu)\n", args.seed, args.seed);
        std::fflush(stdout);
        return args;
    }

    [[noreturn]] static void Usage(const char* program, std::string_view countFlag) {
        std::fprintf(stderr, "usage: %s [%.*s N] [--seed S]\n", program,
                     static_cast<int>(countFlag.size()), countFlag.data());
        std::exit(2);
    }
};
