# The assembly of log_core (log_core.h), relative to log(x):
#     log(x) = e ln2 + NL + L1,  NL = -log(r) from the table, L1 = log1p(z),
# computed as the head e LN2_HI + nl_hi summed exactly with P = p_hi + p_lo, the tails added in
# double, for every entry whose reciprocal r is not 1. The two entries with r = 1 have files of
# their own, whose figures lie below this one: log_assembly_power_of_two.g for x within 2^-10 of
# a power of two other than 1, log_assembly_near_one.g for x within 2^-10 of 1.
#
# What the other files establish:
#   check_tables: nl_hi + nl_lo rounds NL to nearest twice, |NL| <= 0.35; over every entry
#     |log m| = |NL + L1| <= 0.3472, and where r != 1, |log m| >= 2^-11 and |z| <= 0x1.79p-11;
#     LN2_HI has at most 42 significant bits, so e LN2_HI is exact (goal below).
#   log1p_evaluation.g: log1p_small returns P = p_hi + p_lo within LOG1P_EVALUATION_ERROR |z| of
#     the polynomial it evaluates, with p_hi and p_lo bounded;
#   log1p_polynomial.sollya: the polynomial is within LOG1P_POLYNOMIAL_ERROR |z| of L1.
# So P - L1 is at most their sum times |z|, which is small against log x: |log x| >= 2^-11 when
# e = 0 and ln2 - 0.3472 otherwise, both at least 2^-11, which the hypothesis states as such.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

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

{ e in [-1074, 1024]
  /\ LN2 in [0.693147180559945309417232121458176568075500134360255254120680009,
             0.693147180559945309417232121458176568075500134360255254120680010]
  /\ |NL| <= 0.35 /\ |NL + L1| in [1b-11, 0.3472] /\ |LX| >= 1b-11 /\ z in [-0x1.79p-11, 0x1.79p-11]
  /\ |p_hi| <= LOG1P_HIGH_BOUND /\ |p_lo| <= LOG1P_LOW_BOUND
  /\ |evaluation_error| <= LOG1P_EVALUATION_ERROR /\ |polynomial_error| <= LOG1P_POLYNOMIAL_ERROR
  -> rnd(head) - head in [0, 0]
     /\ |(result - LX) / LX| <= LOG_ASSEMBLY_ERROR  # budget
}

(result - LX) / LX -> ((lo - Lo) + e * (LN2_HI + LN2_LO - LN2) + (nl_lo - (NL - nl_hi))) / LX
    + (polynomial_error + evaluation_error) * (z / LX)  { LX <> 0 };
|(result - LX) / LX| $ e;
