// Compares each fast building block with MPFR, bit for bit, on many random Arguments and on
// every hard case, or on every boundary where a computed value chooses a table entry, a branch
// or a reduction step, and reports mismatches, the share of calls left to MPFR and the time.
//
// Usage: check_correctly_rounded [--count N] [--seed S] [--block pow|pow_whole|log|atan]
//                                [--cases FILE]
//        check_correctly_rounded --boundaries [--family ID]
//   N Arguments per block (default 10^6), spread evenly over the block's categories.
//   FILE adds cases, one a line: "log X", "atan X", "pow X Y" or "pow_whole X K", numbers in
//   any form strtod and strtoll read (hex floats included); other lines are skipped.
//   --boundaries takes every boundary of each family of tests/rounding/boundaries.h (or of the
//   one named) with the arguments around it, instead of the random ones.
// Exit status: 0 when every answer of the fast paths matched MPFR, 1 otherwise.

#include "boundaries.h"
#include "rounding_checks.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lib::check;

constexpr int MISMATCHES_SHOWN = 5;

struct Options {
    long count = 1'000'000;
    std::uint64_t seed = 20240601;
    std::string only_block;
    std::string cases_file;
    bool boundaries = false;
    std::string only_family;
};

struct Tally {
    long calls = 0;
    long mismatches = 0;
    long fallbacks = 0;

    void add(const Tally& other) {
        calls += other.calls;
        mismatches += other.mismatches;
        fallbacks += other.fallbacks;
    }
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: check_correctly_rounded [--count N] [--seed S] "
                         "[--block pow|pow_whole|log|atan] [--cases FILE]\n"
                         "       check_correctly_rounded --boundaries [--family ID]\n");
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--boundaries") == 0) {
            o.boundaries = true;
            continue;
        }
        if (i + 1 >= argc) {
            usage();
        }
        if (std::strcmp(argv[i], "--count") == 0) {
            o.count = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--block") == 0) {
            o.only_block = argv[++i];
        } else if (std::strcmp(argv[i], "--cases") == 0) {
            o.cases_file = argv[++i];
        } else if (std::strcmp(argv[i], "--family") == 0) {
            o.only_family = argv[++i];
        } else {
            usage();
        }
    }
    return o;
}

const char* short_name(BuildingBlock b) {
    switch (b) {
    case BuildingBlock::Pow:
        return "pow";
    case BuildingBlock::PowWhole:
        return "pow_whole";
    case BuildingBlock::Log:
        return "log";
    case BuildingBlock::Atan:
        break;
    }
    return "atan";
}

void print_mismatch(const BlockDescription& b, const Arguments& a, double fast, double reference) {
    if (b.id == BuildingBlock::Pow) {
        std::printf("    MISMATCH %s x=%a y=%a: fast %a, MPFR %a\n", b.name, a.x, a.y, fast,
                    reference);
    } else if (b.id == BuildingBlock::PowWhole) {
        std::printf("    MISMATCH %s x=%a k=%" PRId64 ": fast %a, MPFR %a\n", b.name, a.x, a.k,
                    fast, reference);
    } else {
        std::printf("    MISMATCH %s x=%a: fast %a, MPFR %a\n", b.name, a.x, fast, reference);
    }
}

// Runs one argument through both paths and counts the outcome.
void compare(const BlockDescription& b, const Arguments& a, Tally& t) {
    ++t.calls;
    const std::optional<double> fast = fast_result(b.id, a);
    if (!fast) {
        ++t.fallbacks;
        return;
    }
    const double reference = reference_result(b.id, a);
    if (!same_double(*fast, reference)) {
        if (t.mismatches < MISMATCHES_SHOWN) {
            print_mismatch(b, a, *fast, reference);
        }
        ++t.mismatches;
    }
}

void print_row(const char* name, const Tally& t, double seconds) {
    std::printf("  %-46s %12ld calls %6ld mismatches  fallback %.2e (%ld)  %8.1f s\n", name,
                t.calls, t.mismatches, t.calls > 0 ? double(t.fallbacks) / double(t.calls) : 0.0,
                t.fallbacks, seconds);
    std::fflush(stdout);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Tally check_random(const BlockDescription& b, const Options& o) {
    Random g(o.seed ^ static_cast<std::uint64_t>(b.id));
    const long per_category = o.count / static_cast<long>(b.categories.size());
    Tally total;
    if (per_category == 0) {
        return total;
    }
    for (const Category& c : b.categories) {
        const auto start = std::chrono::steady_clock::now();
        Tally t;
        for (long i = 0; i < per_category; ++i) {
            compare(b, c.draw(g), t);
        }
        print_row(c.name, t, seconds_since(start));
        total.add(t);
    }
    return total;
}

// The cases listed in a file, in the format described at the top.
std::vector<HardCase> read_cases(const std::string& path) {
    std::vector<HardCase> cases;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "check_correctly_rounded: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, x, second;
        fields >> name >> x >> second;
        const double x_value = std::strtod(x.c_str(), nullptr);
        if (name == "log") {
            cases.push_back({BuildingBlock::Log, x_value, 0, 0});
        } else if (name == "atan") {
            cases.push_back({BuildingBlock::Atan, x_value, 0, 0});
        } else if (name == "pow" && !second.empty()) {
            cases.push_back({BuildingBlock::Pow, x_value, std::strtod(second.c_str(), nullptr), 0});
        } else if (name == "pow_whole" && !second.empty()) {
            cases.push_back(
                {BuildingBlock::PowWhole, x_value, 0, std::strtoll(second.c_str(), nullptr, 10)});
        }
    }
    return cases;
}

Tally check_cases(const BlockDescription& b, const char* name, const std::vector<HardCase>& cases) {
    const auto start = std::chrono::steady_clock::now();
    Tally t;
    for (const HardCase& c : cases) {
        if (c.function == b.id) {
            compare(b, {c.x, c.y, c.k}, t);
        }
    }
    print_row(name, t, seconds_since(start));
    return t;
}

const BlockDescription& block_of(BuildingBlock id) {
    static const std::vector<BlockDescription> blocks = all_blocks();
    for (const BlockDescription& b : blocks) {
        if (b.id == id) {
            return b;
        }
    }
    std::abort();
}

// Every boundary of every family, or of the one named, with its window.
long check_boundaries(const Options& o) {
    long mismatches = 0;
    bool found = false;
    for (const BoundaryFamily& family : boundary_families()) {
        if (!o.only_family.empty() && o.only_family != family.id) {
            continue;
        }
        found = true;
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::int64_t> window = offsets(family.window);
        Tally t;
        for (std::int64_t b = 0; b < family.boundaries; ++b) {
            for (const std::int64_t offset : window) {
                if (const std::optional<Arguments> a = family.argument(b, offset)) {
                    compare(block_of(family.block), *a, t);
                }
            }
        }
        std::printf("%s (%s): %" PRId64 " boundaries, %zu arguments each at most\n", family.name,
                    family.id, family.boundaries, window.size());
        print_row("all", t, seconds_since(start));
        mismatches += t.mismatches;
    }
    if (!found) {
        usage();
    }
    return mismatches;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    if (o.boundaries) {
        const long mismatches = check_boundaries(o);
        std::printf("%s: %ld mismatches\n", mismatches == 0 ? "PASS" : "FAIL", mismatches);
        return mismatches == 0 ? 0 : 1;
    }
    std::printf("check_correctly_rounded: %ld arguments per block, seed %" PRIu64 "\n", o.count,
                o.seed);
    const std::vector<HardCase> hard_cases = lib::hard_cases::all_cases();
    const std::vector<HardCase> file_cases =
        o.cases_file.empty() ? std::vector<HardCase>{} : read_cases(o.cases_file);
    long mismatches = 0;
    for (const BlockDescription& b : all_blocks()) {
        if (!o.only_block.empty() && o.only_block != short_name(b.id)) {
            continue;
        }
        std::printf("%s\n", b.name);
        const auto start = std::chrono::steady_clock::now();
        Tally total = check_random(b, o);
        total.add(check_cases(b, "hard cases", hard_cases));
        if (!file_cases.empty()) {
            total.add(check_cases(b, "cases from the file", file_cases));
        }
        print_row("all", total, seconds_since(start));
        mismatches += total.mismatches;
    }
    std::printf("%s: %ld mismatches\n", mismatches == 0 ? "PASS" : "FAIL", mismatches);
    return mismatches == 0 ? 0 : 1;
}
