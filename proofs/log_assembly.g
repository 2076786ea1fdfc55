# The assembly of log_core (log_core.h), relative to log(x):
#     log(x) = e ln2 + NL + L1,  NL = -log(r) from the table, L1 = log1p(z),
# computed as the head e LN2_HI + nl_hi summed exactly with P = p_hi + p_lo, the tails added in
# double. Three sets of variables under one hypothesis take the three kinds of entry apart, each
# within the same figure, log_core's bound for every x:
#   r != 1, any e: no suffix;
#   r = 1 and e != 0, x within 2^-10 of a power of two other than 1: suffix _2. The table's pair
#     for r = 1 is {0, 0};
#   r = 1 and e = 0, x within 2^-10 of 1: suffix _1. There the table and e ln2 bring zeros, which
#     the code adds all the same, and Gappa takes those sums as they are, each rounding within
#     its bound, so that the result is P and the tails' roundings. log x = L1 is as small as z
#     there, so the error is taken relative to |z|: LOG1P_LOW_RATIO bounds p_lo so, and L1 lies
#     between z / (1 + z) and z (for every z > -1). x = 1 (z = 0), where log_core returns an
#     exact 0, is not among them: its error is 0.
#
# What the other files establish:
#   check_tables: nl_hi + nl_lo rounds NL to nearest twice, |NL| <= 0.35, and the pair is {0, 0}
#     where r = 1; over every entry |log m| = |NL + L1| <= 0.3472 and z lies in
#     [-0x1.75p-11, 2^-10], and where r != 1, |log m| >= 2^-11 and |z| <= 0x1.79p-11; LN2_HI has
#     at most 42 significant bits, so e LN2_HI is exact (goal below).
#   log1p_evaluation.g: log1p_small returns P = p_hi + p_lo within LOG1P_EVALUATION_ERROR |z| of
#     the polynomial it evaluates, with p_hi and p_lo bounded;
#   log1p_polynomial.sollya: the polynomial is within LOG1P_POLYNOMIAL_ERROR |z| of L1.
# So P - L1 is at most their sum times |z|, and z = 0 gives P = L1 = 0. Against log x that is
# small because |z| is: where r != 1, |log x| >= 2^-11 when e = 0 and ln2 - 0.3472 otherwise.
# z is a multiple of 2^-63, so |z| >= 2^-63 where it is not 0.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

# r != 1
e = int<ne>(e_);
head = e * LN2_HI;
nl_hi = rnd(NL);
nl_lo = rnd(NL - nl_hi);
p_hi = rnd(p_hi_);
p_lo = rnd(p_lo_);
P = p_hi + p_lo;
L1 = P - (polynomial_error + evaluation_error) * z;

h_hi = rnd(head + nl_hi);
h_lo = head + nl_hi - h_hi;
s_hi = rnd(h_hi + p_hi);
s_lo = h_hi + p_hi - s_hi;
lo = rnd(rnd(rnd(h_lo + s_lo) + rnd(p_lo + nl_lo)) + rnd(e * LN2_LO));
Lo = ((h_lo + s_lo) + (p_lo + nl_lo)) + e * LN2_LO;
result = s_hi + lo;

LX = e * LN2 + (NL + L1);

# r = 1, e != 0
e_2 = int<ne>(e_2_);
head_2 = e_2 * LN2_HI;
p_hi_2 = rnd(p_hi_2_);
p_lo_2 = rnd(p_lo_2_);
P_2 = p_hi_2 + p_lo_2;
L1_2 = P_2 - (polynomial_error + evaluation_error) * z_2;

h_hi_2 = rnd(head_2);
h_lo_2 = head_2 - h_hi_2;
s_hi_2 = rnd(h_hi_2 + p_hi_2);
s_lo_2 = h_hi_2 + p_hi_2 - s_hi_2;
lo_2 = rnd(rnd(rnd(h_lo_2 + s_lo_2) + p_lo_2) + rnd(e_2 * LN2_LO));
Lo_2 = ((h_lo_2 + s_lo_2) + p_lo_2) + e_2 * LN2_LO;
result_2 = s_hi_2 + lo_2;

LX_2 = e_2 * LN2 + L1_2;

# r = 1, e = 0: the head two_sum(e LN2_HI, nl_hi) is {0, 0}, and nl_lo and e LN2_LO are 0.
p_hi_1 = rnd(p_hi_1_);
p_lo_1 = rnd(p_lo_1_);
P_1 = p_hi_1 + p_lo_1;
L1_1 = P_1 - (polynomial_error + evaluation_error) * z_1;
below_z_1 = (z_1 - L1_1) * (1 + z_1) / (z_1 * z_1);

s_hi_1 = rnd(h_hi_1 + p_hi_1);
s_lo_1 = h_hi_1 + p_hi_1 - s_hi_1;
lo_1 = rnd(rnd(rnd(h_lo_1 + s_lo_1) + rnd(p_lo_1 + nl_lo_1)) + e_lo_1);
Lo_1 = ((h_lo_1 + s_lo_1) + (p_lo_1 + nl_lo_1)) + e_lo_1;
result_1 = s_hi_1 + lo_1;

{ LN2 in [0.693147180559945309417232121458176568075500134360255254120680009,
          0.693147180559945309417232121458176568075500134360255254120680010]
  /\ |evaluation_error| <= LOG1P_EVALUATION_ERROR /\ |polynomial_error| <= LOG1P_POLYNOMIAL_ERROR
  /\ e in [-1074, 1024] /\ |NL| <= 0.35 /\ |NL + L1| in [1b-11, 0.3472]
    /\ z in [-0x1.79p-11, 0x1.79p-11]
    /\ |p_hi| <= LOG1P_HIGH_BOUND /\ |p_lo| <= LOG1P_LOW_BOUND
  /\ e_2 in [-1074, 1024] /\ |e_2| >= 1 /\ z_2 in [-1b-10, 1b-10]
    /\ |p_hi_2| <= LOG1P_HIGH_BOUND /\ |p_lo_2| <= LOG1P_LOW_BOUND
  /\ h_hi_1 in [0, 0] /\ h_lo_1 in [0, 0] /\ nl_lo_1 in [0, 0] /\ e_lo_1 in [0, 0]
    /\ z_1 in [-0x1.75p-11, 1b-10] /\ |z_1| >= 1b-63 /\ below_z_1 in [0, 1]
    /\ |p_hi_1| <= LOG1P_HIGH_BOUND /\ |p_lo_1| <= LOG1P_LOW_BOUND /\ |p_lo_1 / z_1| <= LOG1P_LOW_RATIO
  -> rnd(head) - head in [0, 0]
     /\ |(result - LX) / LX| <= LOG_ASSEMBLY_ERROR  # budget
     /\ |(result_2 - LX_2) / LX_2| <= LOG_ASSEMBLY_ERROR
     /\ |(result_1 - L1_1) / L1_1| <= LOG_ASSEMBLY_ERROR
}

(result - LX) / LX -> ((lo - Lo) + e * (LN2_HI + LN2_LO - LN2) + (nl_lo - (NL - nl_hi))) / LX
    + (polynomial_error + evaluation_error) * (z / LX)  { LX <> 0 };
|(result - LX) / LX| $ e;
(result_2 - LX_2) / LX_2 -> ((lo_2 - Lo_2) + e_2 * (LN2_HI + LN2_LO - LN2)) / LX_2
    + (polynomial_error + evaluation_error) * (z_2 / LX_2)  { LX_2 <> 0 };
|(result_2 - LX_2) / LX_2| $ e_2;
(result_1 - L1_1) / L1_1 -> ((lo_1 - Lo_1) / z_1 + (h_hi_1 + h_lo_1 + nl_lo_1 + e_lo_1) / z_1
    + (polynomial_error + evaluation_error)) * (z_1 / L1_1)  { z_1 <> 0, L1_1 <> 0 };
z_1 / L1_1 -> 1 / (1 - below_z_1 * z_1 / (1 + z_1))  { z_1 <> 0, L1_1 <> 0, 1 + z_1 <> 0 };
P_1 -> z_1 - below_z_1 * z_1 * z_1 / (1 + z_1) + (polynomial_error + evaluation_error) * z_1
    { z_1 <> 0, 1 + z_1 <> 0 };
p_lo_1 -> (p_lo_1 / z_1) * z_1  { z_1 <> 0 };
|(result_1 - L1_1) / L1_1| $ z_1 in (-1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, -1b-61, -1b-62, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11);
