# The rounding errors of log1p_small (log_core.h): what it returns, s_hi + lo, against the
# polynomial it evaluates, P(z) = z - z^2/2 + (ONE_THIRD_HI + ONE_THIRD_LO) z^3 + LOG1P_C4 z^4
# + ... + LOG1P_C9 z^9 (log1p_polynomial.sollya bounds P against log1p), relative to |z|.
#
# z is a double in [-0x1.75p-11, 2^-10] (check_tables), a multiple of 2^-63, so |z| >= 2^-63
# unless z = 0, where every step gives 0. The error-free transformations are written as what
# they return: two_sum, fast_two_sum and two_product/two_square give the rounded result and
# the exact remainder. fast_two_sum's |a| >= |b| holds at each use (|t| < 2^-11 against 1/3,
# |z^3 / 3| against |z - z^2/2|), and no product comes near the underflow threshold. The
# bounds on s_hi and lo, the last relative to |z|, are what log_assembly.g assumes of the result.

@rnd = float<ieee_64, ne>;

z = rnd(z_);

q rnd= LOG1P_C4 + z * (LOG1P_C5 + z * (LOG1P_C6 + z * (LOG1P_C7 + z * (LOG1P_C8 + z * LOG1P_C9))));
Q = LOG1P_C4 + z * (LOG1P_C5 + z * (LOG1P_C6 + z * (LOG1P_C7 + z * (LOG1P_C8 + z * LOG1P_C9))));
zq = rnd(z * q);
t = rnd(ONE_THIRD_LO + zq);
cc_hi = rnd(ONE_THIRD_HI + t);
cc_lo = ONE_THIRD_HI + t - cc_hi;
cc = ONE_THIRD_HI + t;

sq_hi = rnd(z * z);
sq_lo = z * z - sq_hi;
cube_hi = rnd(z * sq_hi);
Cube_lo = (z * sq_hi - cube_hi) + z * sq_lo;
cube_lo = rnd((z * sq_hi - cube_hi) + rnd(z * sq_lo));

p_hi = rnd(cube_hi * cc_hi);
Term_lo = (cube_hi * cc_hi - p_hi) + (cube_hi * cc_lo + cube_lo * cc_hi);
term_lo = rnd((cube_hi * cc_hi - p_hi) + rnd(rnd(cube_hi * cc_lo) + rnd(cube_lo * cc_hi)));

h_hi = rnd(z - 0.5 * sq_hi);
h_lo = (z - 0.5 * sq_hi) - h_hi;
s_hi = rnd(h_hi + p_hi);
s_lo = (h_hi + p_hi) - s_hi;
Lo = (h_lo + s_lo) + (term_lo - 0.5 * sq_lo);
lo = rnd(rnd(h_lo + s_lo) + rnd(term_lo - 0.5 * sq_lo));

result = s_hi + lo;
P = z - z * z / 2 + z * z * z * ((ONE_THIRD_HI + ONE_THIRD_LO) + z * Q);

{ z in [-0x1.75p-11, 0x1p-10] /\ |z| >= 1b-63
  -> |(result - P) / z| <= LOG1P_EVALUATION_ERROR  # budget
     /\ |s_hi| <= LOG1P_HIGH_BOUND /\ |lo| <= LOG1P_LOW_BOUND /\ |lo / z| <= LOG1P_LOW_RATIO }

(result - P) / z -> (lo - Lo) / z + (term_lo - Term_lo) / z - cube_lo * cc_lo / z
    + (cube_lo - Cube_lo) * cc / z
    + z * z * ((t - (ONE_THIRD_LO + zq)) + (zq - z * q) + z * (q - Q))  { z <> 0 };
|(result - P) / z|, |lo / z| $ z in (-1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, -1b-61, -1b-62, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11);
