# The assembly of log_core (log_core.h), relative to log(x):
#     log(x) = e ln2 + NL + L1,  NL = -log(r) from the table, L1 = log1p(z),
# computed as the head e LN2_HI + nl_hi summed exactly with P = p_hi + p_lo, the tails added in
# double. Every case but e = 0 and r = 1 (x within 2^-10 of 1), where the table and e ln2 add
# exact zeros and the result is P itself (log1p_evaluation.g and log1p_polynomial.sollya).
#
# What the other files establish:
#   check_tables: nl_hi + nl_lo rounds NL to nearest twice, |NL| <= 0.35; over every entry
#     |log m| = |NL + L1| <= 0.3472, and where r != 1, |log m| >= 2^-11 and |z| <= 0x1.79p-11;
#     LN2_HI has at most 42 significant bits, so e LN2_HI is exact (goal below).
#   log1p_evaluation.g, log1p_polynomial.sollya: |P - L1| <= (0x1.8cp-85 + 0x1.ep-94) |z|, so
#     |P - L1| / |log x| <= 0x1.25p-84: for e = 0 and r != 1 |z| / |log x| < 0x1.79p-11 / 2^-11,
#     and for e != 0 |log x| >= ln2 - 0.3472 while |z| <= 2^-10. The same cases give
#     |log x| >= 2^-11. log1p_evaluation.g also bounds p_hi and p_lo.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

e = int<ne>(e_);
head = e * LN2_HI;
nl_hi = rnd(NL);
nl_lo = rnd(NL - nl_hi);
p_hi = rnd(p_hi_);
p_lo = rnd(p_lo_);
P = p_hi + p_lo;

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
  /\ |NL| <= 0.35 /\ |NL + L1| <= 0.3472 /\ |LX| >= 1b-11
  /\ |p_hi| <= 0x1.01p-10 /\ |p_lo| <= 1b-62 /\ |(P - L1) / LX| <= 0x1.25p-84
  -> rnd(head) - head in [0, 0]
     /\ |(result - LX) / LX| <= 0x1.30p-84  # budget
}

(result - LX) / LX -> ((lo - Lo) + e * (LN2_HI + LN2_LO - LN2) + (nl_lo - (NL - nl_hi))) / LX
    + (P - L1) / LX  { LX <> 0 };
|(result - LX) / LX| $ e;
