// Prints the constants of the fast cores, exactly as the compiler stores them, as definitions
// that both Sollya and Gappa read: NAME = 0x1.8p-3; one per line. The proofs start from this
// text, so a coefficient changed in the code is a coefficient changed in the proof.

#include "fast/atan_core.h"
#include "fast/compensated_power.h"
#include "fast/exp_core.h"
#include "fast/log_core.h"
#include "fast/power_core.h"
#include "fast/tables.h"

#include <cstdio>

namespace {

using namespace lib::fast::detail;

struct Constant {
    const char* name;
    double value;
};

constexpr Constant CONSTANTS[] = {
    {"ONE_THIRD_HI", ONE_THIRD.hi},
    {"ONE_THIRD_LO", ONE_THIRD.lo},
    {"LOG1P_C4", LOG1P_C4},
    {"LOG1P_C5", LOG1P_C5},
    {"LOG1P_C6", LOG1P_C6},
    {"LOG1P_C7", LOG1P_C7},
    {"LOG1P_C8", LOG1P_C8},
    {"LOG1P_C9", LOG1P_C9},
    {"LN2_HI", LN2_HI},
    {"LN2_LO", LN2_LO},
    {"LOG_CORE_ERROR", LOG_CORE_ERROR},
    {"LOG_ERROR_MARGIN", LOG_ERROR_MARGIN},
    {"EXP_C3", EXP_C3},
    {"EXP_C4", EXP_C4},
    {"LN2_STEP_HI", LN2_STEP_HI},
    {"LN2_STEP_MID", LN2_STEP_MID},
    {"LN2_STEP_LO", LN2_STEP_LO},
    {"INVERSE_LN2_STEP", INVERSE_LN2_STEP},
    {"EXP_CORE_ERROR", EXP_CORE_ERROR},
    {"POWER_ERROR_MARGIN", POWER_ERROR_MARGIN},
    {"COMPENSATED_POWER_ERROR", COMPENSATED_POWER_ERROR},
    {"ATAN_C3", ATAN_C3},
    {"ATAN_C5", ATAN_C5},
    {"ATAN_C7", ATAN_C7},
    {"ATAN_C9", ATAN_C9},
    {"ATAN_FLOOR_ERROR", ATAN_FLOOR_ERROR},
    {"ATAN_CORRECTION_ERROR", ATAN_CORRECTION_ERROR},
    {"HALF_PI_HI", HALF_PI.hi},
    {"HALF_PI_LO", HALF_PI.lo},
};

} // namespace

int main() {
    for (const Constant& c : CONSTANTS) {
        if (std::printf("%s = %a;\n", c.name, c.value) < 0) {
            return 1;
        }
    }
    return 0;
}
