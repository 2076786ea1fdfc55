# The assembly of log_core (log_core.h) for x within 2^-10 of 1, where e = 0 and the table's
# reciprocal r is 1, its pair for -log(r) {0, 0} (check_tables): the head two_sum(e LN2_HI, nl_hi)
# is {0, 0}, and nl_lo and e LN2_LO are 0. The code adds those zeros all the same; Gappa takes the
# sums as they are, each rounding within its bound, so that the result is P = p_hi + p_lo and the
# tails' roundings. log x = L1 = log1p(z) is as small as z here, so every error is taken relative
# to |z|. x = 1 (z = 0), where log_core returns an exact 0, is not among them: its error is 0.
#
# What the other files establish:
#   log1p_evaluation.g: log1p_small returns P within LOG1P_EVALUATION_ERROR |z| of the polynomial
#     it evaluates, with p_hi bounded and p_lo bounded relative to |z|;
#   log1p_polynomial.sollya: the polynomial is within LOG1P_POLYNOMIAL_ERROR |z| of L1;
#   check_tables: z lies within [-0x1.75p-11, 2^-10]; it is a multiple of 2^-63, so
#     |z| >= 2^-63 where it is not 0.
# And L1 lies between z / (1 + z) and z, for every z > -1.

@rnd = float<ieee_64, ne>;

p_hi = rnd(p_hi_);
p_lo = rnd(p_lo_);
P = p_hi + p_lo;
L1 = P - (polynomial_error + evaluation_error) * z;
below_z = (z - L1) * (1 + z) / (z * z);

s_hi = rnd(h_hi + p_hi);
s_lo = h_hi + p_hi - s_hi;
lo = rnd(rnd(rnd(h_lo + s_lo) + rnd(p_lo + nl_lo)) + e_lo);
Lo = ((h_lo + s_lo) + (p_lo + nl_lo)) + e_lo;
result = s_hi + lo;

{ h_hi in [0, 0] /\ h_lo in [0, 0] /\ nl_lo in [0, 0] /\ e_lo in [0, 0]
  /\ z in [-0x1.75p-11, 1b-10] /\ |z| >= 1b-63 /\ below_z in [0, 1]
  /\ |p_hi| <= LOG1P_HIGH_BOUND /\ |p_lo / z| <= LOG1P_LOW_RATIO
  /\ |evaluation_error| <= LOG1P_EVALUATION_ERROR /\ |polynomial_error| <= LOG1P_POLYNOMIAL_ERROR
  -> |(result - L1) / L1| <= LOG_ASSEMBLY_NEAR_ONE_ERROR  # budget
}

(result - L1) / L1 -> ((lo - Lo) / z + (h_hi + h_lo + nl_lo + e_lo) / z
    + (polynomial_error + evaluation_error)) * (z / L1)  { z <> 0, L1 <> 0 };
z / L1 -> 1 / (1 - below_z * z / (1 + z))  { z <> 0, L1 <> 0, 1 + z <> 0 };
P -> z - below_z * z * z / (1 + z) + (polynomial_error + evaluation_error) * z
    { z <> 0, 1 + z <> 0 };
p_lo -> (p_lo / z) * z  { z <> 0 };
|(result - L1) / L1| $ z in (-1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, -1b-61, -1b-62, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11);
