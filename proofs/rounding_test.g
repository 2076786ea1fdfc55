# Ziv's rounding test, round_if_certain in rounding_test.h: a double-double hi + lo, known to lie
# within B of the exact value y, gives
#     low = RN(hi + RN(lo - error)),  high = RN(hi + RN(lo + error)),
# and the test returns low when low == high. Proven here, for every double lo and every positive
# double error (subnormal results of lo -/+ error included), and every B >= 0 with
#     error - B >= 2^-52 (|lo| + error),
# the contract each caller's margin meets (log_rounding_margin.g, pow_whole_rounding_margin.g,
# power_rounding_margin.g, atan_rounding_margin.g):
#   the rounding of lo -/+ error, whichever way it goes, is at most 2^-53 (|lo| + error), half
#     the margin (the figures below);
#   so the two ends before their last rounding enclose y, written hi + lo + t B with t in [-1, 1]:
#     hi + RN(lo - error) <= y <= hi + RN(lo + error).
# Rounding to nearest is monotone (x <= y gives RN(x) <= RN(y)), so when both ends round to the
# same double, y rounds to it too: the test never returns a double other than the one nearest y.
# error = 0 happens only for log(1), where hi = lo = 0 and B = 0 (the contract leaves no other
# choice), so both ends are hi = y.
#
# The two signs of lo are two sets of variables under one hypothesis: lo >= 0, and lo_n <= 0 with
# the same roles. Gappa proves each set's goals from its own hypotheses.

@rnd = float<ieee_64, ne>;

lo = rnd(lo_);
error = rnd(error_);
low_tail = rnd(lo - error);
high_tail = rnd(lo + error);
y_minus_hi = lo + t * B;

lo_n = rnd(lo_n_);
error_n = rnd(error_n_);
low_tail_n = rnd(lo_n - error_n);
high_tail_n = rnd(lo_n + error_n);
y_minus_hi_n = lo_n + t_n * B_n;

{ lo in [0, 0x1.fffffffffffffp1023] /\ error in [1b-1074, 0x1.fffffffffffffp1023]
  /\ B in [0, 1b1024] /\ t in [-1, 1] /\ (error - B) / (lo + error) >= 1b-52
  /\ lo_n in [-0x1.fffffffffffffp1023, 0] /\ error_n in [1b-1074, 0x1.fffffffffffffp1023]
  /\ B_n in [0, 1b1024] /\ t_n in [-1, 1] /\ (error_n - B_n) / (error_n - lo_n) >= 1b-52
  -> |(low_tail - (lo - error)) / (lo + error)| <= 0x1p-53  # budget
     /\ |(high_tail - (lo + error)) / (lo + error)| <= 0x1p-53  # budget
     /\ y_minus_hi - low_tail >= 0 /\ high_tail - y_minus_hi >= 0
     /\ |(low_tail_n - (lo_n - error_n)) / (error_n - lo_n)| <= 0x1p-53  # budget
     /\ |(high_tail_n - (lo_n + error_n)) / (error_n - lo_n)| <= 0x1p-53  # budget
     /\ y_minus_hi_n - low_tail_n >= 0 /\ high_tail_n - y_minus_hi_n >= 0
}

# Both shares of lo + error lie in [0, 1]: Gappa finds it for lo / (lo + error) but, from version
# 1.6 on, not for the other share unless it is written as the complement of the first.
error / (lo + error) -> 1 - lo / (lo + error)  { lo + error <> 0 };
(lo - error) / (lo + error) -> 1 - 2 * (error / (lo + error))  { lo + error <> 0 };
y_minus_hi - low_tail -> ((error - B) / (lo + error) + (B / (lo + error)) * (1 + t)
    - (low_tail - (lo - error)) / (lo + error)) * (lo + error)  { lo + error <> 0 };
high_tail - y_minus_hi -> ((error - B) / (lo + error) + (B / (lo + error)) * (1 - t)
    + (high_tail - (lo + error)) / (lo + error)) * (lo + error)  { lo + error <> 0 };
B / (lo + error) -> error / (lo + error) - (error - B) / (lo + error)  { lo + error <> 0 };

error_n / (error_n - lo_n) -> 1 + lo_n / (error_n - lo_n)  { error_n - lo_n <> 0 };
(lo_n + error_n) / (error_n - lo_n) -> 2 * (error_n / (error_n - lo_n)) - 1
    { error_n - lo_n <> 0 };
(lo_n - error_n) / (error_n - lo_n) -> -1  { error_n - lo_n <> 0 };
y_minus_hi_n - low_tail_n -> ((error_n - B_n) / (error_n - lo_n)
    + (B_n / (error_n - lo_n)) * (1 + t_n)
    - (low_tail_n - (lo_n - error_n)) / (error_n - lo_n)) * (error_n - lo_n)
    { error_n - lo_n <> 0 };
high_tail_n - y_minus_hi_n -> ((error_n - B_n) / (error_n - lo_n)
    + (B_n / (error_n - lo_n)) * (1 - t_n)
    + (high_tail_n - (lo_n + error_n)) / (error_n - lo_n)) * (error_n - lo_n)
    { error_n - lo_n <> 0 };
B_n / (error_n - lo_n) -> error_n / (error_n - lo_n) - (error_n - B_n) / (error_n - lo_n)
    { error_n - lo_n <> 0 };
