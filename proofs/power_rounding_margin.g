# The error x^y gives the rounding test (positive_power in power_core.h), against the bound its
# cores are proven to stay within. exp_core returns 2^exponent (hi + lo) with hi in [1, 2) and
# lo the exact remainder of its rounding; with Y = x^y / 2^exponent and |t_hi| the size of the
# exponent t = y log x,
#     allowance = EXP_CORE_ERROR + |t_hi| LOG_CORE_ERROR,
#     relative_error = RN(POWER_ERROR_MARGIN RN(EXP_CORE_ERROR + RN(|t_hi| LOG_CORE_ERROR))),
#     error = RN(relative_error hi),
#     B = |d| Y, the distance from hi + lo = Y (1 + d) to Y, where d = delta allowance with
#       |delta| <= POWER_ASSEMBLY_ERROR (power_assembly.g),
# and share = B / error + 2^-52 (|lo| / error + 1). share < 1 is rounding_test.g's contract
# error - B >= 2^-52 (|lo| + error). power_assembly.g's range of t_hi, 2^-61 to 746, is the
# range positive_power calls exp_core on.
#
# Below 2^-1021, round_scaled_if_certain hands round_to_integer_if_certain the same pair and error
# times to_grid = 2^(exponent + 1074), a power of two g from 2^-26 to 2^52: hi g is exact (normal),
# lo g is rounded where it falls below 2^-1022, and error g is computed. The scaled share takes the
# rounding of lo g into B, and the scaled error stays below POWER_SCALED_ERROR_BOUND, which
# rounding_test_to_integer.g takes.

@rnd = float<ieee_64, ne>;

t_hi = rnd(t_hi_);
allowance = EXP_CORE_ERROR + t_hi * LOG_CORE_ERROR;
relative_error = rnd(POWER_ERROR_MARGIN * rnd(EXP_CORE_ERROR + rnd(t_hi * LOG_CORE_ERROR)));
d = delta * allowance;
Y = V / (1 + d);
hi = rnd(V);
lo = V - hi;
error = rnd(relative_error * hi);
share = |delta| * allowance * Y / error + 1b-52 * (|lo / error| + 1);

b = rnd(lo * g);
error_scaled = rnd(error * g);
share_scaled = |delta| * allowance * Y * g / error_scaled + |(b - lo * g) / error_scaled|
    + 1b-52 * (|b / error_scaled| + 1);

{ t_hi in [1b-61, 746] /\ V in [0x1.fffffffffffffp-1, 2] /\ |delta| <= POWER_ASSEMBLY_ERROR
  /\ g in [1b-26, 1b52]
  -> share <= 0x1.72p-2  # budget
     /\ share_scaled <= 0x1.72p-2  # budget
     /\ error_scaled <= POWER_SCALED_ERROR_BOUND
}

|delta| * allowance * Y / error -> |delta| * (allowance / relative_error) * (Y / hi)
    * (relative_error * hi / error)  { relative_error <> 0, hi <> 0, error <> 0 };
allowance / relative_error -> 1 / (POWER_ERROR_MARGIN * (1 + (relative_error
    - POWER_ERROR_MARGIN * allowance) / (POWER_ERROR_MARGIN * allowance)))
    { allowance <> 0, relative_error <> 0 };
Y / hi -> 1 / ((1 + d) * (1 + (hi - V) / V))  { V <> 0, hi <> 0, 1 + d <> 0 };
relative_error * hi / error -> 1 / (1 + (error - relative_error * hi) / (relative_error * hi))
    { relative_error <> 0, hi <> 0, error <> 0 };
lo / error -> (lo / hi) * (hi / error)  { hi <> 0, error <> 0 };
hi / error -> (1 / relative_error) * (relative_error * hi / error)
    { relative_error <> 0, hi <> 0, error <> 0 };
lo / hi -> -((hi - V) / V) / (1 + (hi - V) / V)  { V <> 0, hi <> 0 };
|delta| * allowance * Y * g / error_scaled -> (|delta| * allowance * Y / error)
    * (error * g / error_scaled)  { error <> 0, error_scaled <> 0 };
error * g / error_scaled -> 1 / (1 + (error_scaled - error * g) / (error * g))
    { error <> 0, g <> 0, error_scaled <> 0 };
(b - lo * g) / error_scaled -> ((b - lo * g) / (lo * g)) * (lo / error) * (error * g / error_scaled)
    { lo * g <> 0, error <> 0, error_scaled <> 0 };
b / error_scaled -> (lo / error) * (error * g / error_scaled) + (b - lo * g) / error_scaled
    { error <> 0, g <> 0, error_scaled <> 0 };
share_scaled $ lo * g in (-1b-1021, 1b-1021);
