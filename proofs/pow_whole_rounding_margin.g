# The error pow(x, k) gives the rounding test after the compensated powering (pow_whole.cpp),
# against the bound the powering is proven to stay within: with P = |x|^k and hi + lo = P (1 + e)
# the pair, normalised by fast_two_sum, |e| <= POW_WHOLE_ERROR (pow_whole_recurrence.sollya),
#     error = RN(COMPENSATED_POWER_ERROR |hi|),
#     B = |e| P, the distance from hi + lo to P,
# and share = B / error + 2^-52 (|lo| / error + 1). share < 1 is rounding_test.g's contract
# error - B >= 2^-52 (|lo| + error); the budget states how much of the error it takes.
#
# power_stays_normal keeps P within [2^-960, 2^990]; below 2^-942, error is subnormal and
# rounds to the subnormal grid, which the split at that point takes into account. Negating x
# for an odd k negates hi and lo together, which changes neither error nor share.

@rnd = float<ieee_64, ne>;

V = P * (1 + e);
hi = rnd(V);
lo = V - hi;
error = rnd(COMPENSATED_POWER_ERROR * hi);
share = |e| * P / error + 1b-52 * (|lo / error| + 1);

{ P in [1b-960, 1b990] /\ |e| <= POW_WHOLE_ERROR
  -> share <= 0x1.28p-12  # budget
}

|e| * P / error -> |e| * (P / hi) * (hi / error)  { hi <> 0, error <> 0 };
lo / error -> (lo / hi) * (hi / error)  { hi <> 0, error <> 0 };
P / hi -> 1 / ((1 + e) * (1 + (hi - V) / V))  { P <> 0, V <> 0, hi <> 0 };
hi / error -> 1 / (COMPENSATED_POWER_ERROR * (1 + (error - COMPENSATED_POWER_ERROR * hi)
    / (COMPENSATED_POWER_ERROR * hi)))  { hi <> 0, error <> 0 };
lo / hi -> -((hi - V) / V) / (1 + (hi - V) / V)  { V <> 0, hi <> 0 };
share $ P in (1b-942);
