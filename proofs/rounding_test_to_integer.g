# The integer rounding of round_to_integer_if_certain (rounding_test.h), which
# round_scaled_if_certain uses for results below 2^-1021: there a = hi to_grid, b = lo to_grid and
# error to_grid are in units of the subnormal spacing 2^-1074, a in [0, 2^53), |b| <= ulp(a) / 2,
# and the correctly rounded result is the integer nearest the exact value a + b + u, |u| <= B.
# The code splits a into an integer n and f = a - n, forms
#     low = RN(f + RN(b - error)),  high = RN(f + RN(b + error)),
# and decides from the side of -3/2, -1/2, 1/2 and 3/2 on which each lies; it returns n + s when
# low and high both lie strictly between s - 1/2 and s + 1/2 for the same s in {-1, 0, 1}.
#
# Proven here:
#   the split: for a < 2^52, n = (a + 2^52) - 2^52 is an integer, a - n lies in [-1/2, 1/2] and
#     the subtraction f = a - n is exact (below 1/4, n is 0 and f = a - 0 is a itself); from 2^52
#     on, a is an integer itself and f = 0;
#   each comparison: with v = b + u between the tails RN(b - error) and RN(b + error) (which is
#     rounding_test.g's conclusion for b and the scaled error, whose contract
#     power_rounding_margin.g proves), low beyond a threshold puts f + v = a + b + u - n beyond it
#     too, and so does high below one. Strict comparisons of doubles are written as closed bounds:
#     g > 1/2 is g >= 1/2 + 2^-53, the next double, g < 3/2 is g <= 3/2 - 2^-52, and so on.
# So an accepted s leaves a + b + u - n strictly between s - 1/2 and s + 1/2, and the integer
# nearest a + b + u is n + s, which the code returns (n + s <= 2^53 and its product by 2^-1074
# are exact). The tails stay within [-1, 1] (a goal below): |b| <= 1/2, and the caller's scaled
# error is below POWER_SCALED_ERROR_BOUND (power_rounding_margin.g); so v - low and high - v,
# each between 0 and the tails' distance, stay within [0, 2].

@rnd = float<ieee_64, ne>;
SHIFT = 0x1p52;

a = rnd(a_);
shifted = rnd(a + SHIFT);
n = rnd(shifted - SHIFT);
f_of_a = rnd(a - n);
a_small = rnd(a_small_);
n_small = rnd(rnd(a_small + SHIFT) - SHIFT);
a_large = rnd(a_large_);
f_large = rnd(a_large - a_large);

f = rnd(f_);
b = rnd(b_);
error = rnd(error_);
low_tail = rnd(b - error);
high_tail = rnd(b + error);
low = rnd(f + low_tail);
high = rnd(f + high_tail);
y = f + v;

{ a in [1b-2, 0x1.fffffffffffffp51] /\ a_small in [0, 1b-2]
  /\ a_large in [0x1p52, 0x1.fffffffffffffp52]
  /\ f in [-0.5, 0.5] /\ b in [-0.5, 0.5] /\ error in [0, POWER_SCALED_ERROR_BOUND]
  /\ v - low_tail in [0, 2] /\ high_tail - v in [0, 2]
  -> @FIX(n, 0) /\ a - n in [-0.5, 0.5] /\ f_of_a - (a - n) in [0, 0] /\ n_small in [0, 0]
     /\ @FIX(a_large, 0) /\ f_large in [0, 0] /\ low_tail in [-1, 1] /\ high_tail in [-1, 1]
     /\ (low >= 0x1.0000000000001p-1 -> y >= 0x1.00000000000004p-1)
     /\ (low >= -0x1.fffffffffffffp-2 -> y >= -0x1.fffffffffffffcp-2)
     /\ (low >= -0x1.7ffffffffffffp+0 -> y >= -0x1.7ffffffffffffcp+0)
     /\ (high <= 0x1.7ffffffffffffp+0 -> y <= 0x1.7ffffffffffffcp+0)
     /\ (high <= 0x1.fffffffffffffp-2 -> y <= 0x1.fffffffffffffcp-2)
     /\ (high <= -0x1.0000000000001p-1 -> y <= -0x1.00000000000004p-1)
}

a - n -> ((a + SHIFT) - shifted) - (n - (shifted - SHIFT));
y -> (f + low_tail) + (v - low_tail);
y -> (f + high_tail) - (high_tail - v);
f + low_tail -> low - (low - (f + low_tail));
f + high_tail -> high - (high - (f + high_tail));
