#pragma once

// Every result is meant to be the same to the last bit on every machine, and the fast paths
// capture the exact rounding error of each sum and product. Both hold only where every operation
// on doubles is rounded to a double. A compiler that evaluates doubles in wider registers (the
// x87 of 32-bit x86) rounds twice, or not at all, depending on where it spills a value, and the
// library would answer differently without a sign; so it refuses to compile. The build selects
// SSE2 arithmetic on 32-bit x86, which rounds every operation to a double.

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0,
              "doubles must be evaluated as doubles: on 32-bit x86 build with -msse2 -mfpmath=sse");
