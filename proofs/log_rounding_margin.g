# The error log(x) gives the rounding test (log.cpp), against the bound log_core is proven to stay
# within: with L = log x and hi + lo = L (1 + e) the normalised pair log_core returns,
# |e| <= LOG_ASSEMBLY_ERROR (log_assembly.g; near a power of two and near 1, where the table's
# reciprocal is 1, log_assembly_power_of_two.g and log_assembly_near_one.g prove less),
#     error = RN(LOG_ERROR_MARGIN LOG_CORE_ERROR |hi|)  (the first product is exact),
#     B = |e| |L|, the distance from hi + lo to L,
# and share = B / error + 2^-52 (|lo| / error + 1). share < 1 is rounding_test.g's contract
# error - B >= 2^-52 (|lo| + error); the budget states how much of the error it takes.
#
# Negating hi, lo and L together changes neither error nor share, so L > 0 covers x < 1 too;
# |L| ranges from log(1 + 2^-52) > 2^-54 to |log 2^-1074| < 745. x = 1 gives hi = lo = 0 and an
# error of 0, which rounding_test.g's comment takes.

@rnd = float<ieee_64, ne>;

V = L * (1 + e);
hi = rnd(V);
lo = V - hi;
error = rnd(LOG_ERROR_MARGIN * LOG_CORE_ERROR * hi);
share = |e| * L / error + 1b-52 * (|lo / error| + 1);

{ L in [1b-54, 745] /\ |e| <= LOG_ASSEMBLY_ERROR
  -> share <= 0x1.16p-2  # budget
}

|e| * L / error -> |e| * (L / hi) * (hi / error)  { hi <> 0, error <> 0 };
lo / error -> (lo / hi) * (hi / error)  { hi <> 0, error <> 0 };
L / hi -> 1 / ((1 + e) * (1 + (hi - V) / V))  { L <> 0, V <> 0, hi <> 0 };
hi / error -> 1 / (LOG_ERROR_MARGIN * LOG_CORE_ERROR
    * (1 + (error - LOG_ERROR_MARGIN * LOG_CORE_ERROR * hi)
    / (LOG_ERROR_MARGIN * LOG_CORE_ERROR * hi)))  { hi <> 0, error <> 0 };
lo / hi -> -((hi - V) / V) / (1 + (hi - V) / V)  { V <> 0, hi <> 0 };
