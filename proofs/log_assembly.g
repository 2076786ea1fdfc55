# The assembly of log_core (log_core.h), relative to log(x):
#     log(x) = e ln2 + NL + L1,  NL = -log(r) from the table, L1 = log1p(z),
# computed as the head e LN2_HI + nl_hi summed exactly with P = p_hi + p_lo, the tails added in
# double. Two sets of variables under one hypothesis take two kinds of entry apart:
#   r != 1, any e: no suffix;
#   r = 1 and e != 0, x within 2^-10 of a power of two other than 1: suffix _2. The table's pair
#     for r = 1 is {0, 0}.
# The third, r = 1 and e = 0 (x within 2^-10 of 1), is not here: there the table and e ln2 add
# exact zeros and the result is P itself, whose error log_core.h bounds below this figure.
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

{ LN2 in [0.693147180559945309417232121458176568075500134360255254120680009,
          0.693147180559945309417232121458176568075500134360255254120680010]
  /\ |evaluation_error| <= LOG1P_EVALUATION_ERROR /\ |polynomial_error| <= LOG1P_POLYNOMIAL_ERROR
  /\ e in [-1074, 1024] /\ |NL| <= 0.35 /\ |NL + L1| in [1b-11, 0.3472]
    /\ z in [-0x1.79p-11, 0x1.79p-11]
    /\ |p_hi| <= LOG1P_HIGH_BOUND /\ |p_lo| <= LOG1P_LOW_BOUND
  /\ e_2 in [-1074, 1024] /\ |e_2| >= 1 /\ z_2 in [-1b-10, 1b-10]
    /\ |p_hi_2| <= LOG1P_HIGH_BOUND /\ |p_lo_2| <= LOG1P_LOW_BOUND
  -> rnd(head) - head in [0, 0]
     /\ |(result - LX) / LX| <= LOG_ASSEMBLY_ERROR  # budget
     /\ |(result_2 - LX_2) / LX_2| <= LOG_ASSEMBLY_ERROR
}

(result - LX) / LX -> ((lo - Lo) + e * (LN2_HI + LN2_LO - LN2) + (nl_lo - (NL - nl_hi))) / LX
    + (polynomial_error + evaluation_error) * (z / LX)  { LX <> 0 };
|(result - LX) / LX| $ e;
(result_2 - LX_2) / LX_2 -> ((lo_2 - Lo_2) + e_2 * (LN2_HI + LN2_LO - LN2)) / LX_2
    + (polynomial_error + evaluation_error) * (z_2 / LX_2)  { LX_2 <> 0 };
|(result_2 - LX_2) / LX_2| $ e_2;

