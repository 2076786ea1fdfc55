# The assembly of log_core (log_core.h) for x within 2^-10 of a power of two 2^e other than 1,
# where the table's reciprocal r is 1 and its pair for -log(r) is {0, 0} (check_tables), relative
# to log(x) = e ln2 + L1, L1 = log1p(z): as in log_assembly.g, but with NL = 0, the head e LN2_HI
# summed exactly with P = p_hi + p_lo and the tails added in double.
#
# What the other files establish: e LN2_HI is exact (log_assembly.g); P lies within
# (LOG1P_EVALUATION_ERROR + LOG1P_POLYNOMIAL_ERROR) |z| of L1 (log1p_evaluation.g,
# log1p_polynomial.sollya), with p_hi and p_lo bounded; z lies within [-0x1.75p-11, 2^-10] and
# |log m| = |L1| <= 0.3472 (check_tables). e != 0 keeps |log x| above ln2 - 0.3472.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

e = int<ne>(e_);
head = e * LN2_HI;
p_hi = rnd(p_hi_);
p_lo = rnd(p_lo_);
P = p_hi + p_lo;
L1 = P - (polynomial_error + evaluation_error) * z;

h_hi = rnd(head);
h_lo = head - h_hi;
s_hi = rnd(h_hi + p_hi);
s_lo = h_hi + p_hi - s_hi;
lo = rnd(rnd(rnd(h_lo + s_lo) + p_lo) + rnd(e * LN2_LO));
Lo = ((h_lo + s_lo) + p_lo) + e * LN2_LO;
result = s_hi + lo;

LX = e * LN2 + L1;

{ e in [-1074, 1024] /\ |e| >= 1
  /\ LN2 in [0.693147180559945309417232121458176568075500134360255254120680009,
             0.693147180559945309417232121458176568075500134360255254120680010]
  /\ z in [-1b-10, 1b-10] /\ |L1| <= 0.3472
  /\ |p_hi| <= LOG1P_HIGH_BOUND /\ |p_lo| <= LOG1P_LOW_BOUND
  /\ |evaluation_error| <= LOG1P_EVALUATION_ERROR /\ |polynomial_error| <= LOG1P_POLYNOMIAL_ERROR
  -> |(result - LX) / LX| <= LOG_ASSEMBLY_POWER_OF_TWO_ERROR  # budget
}

(result - LX) / LX -> ((lo - Lo) + e * (LN2_HI + LN2_LO - LN2)) / LX
    + (polynomial_error + evaluation_error) * (z / LX)  { LX <> 0 };
|(result - LX) / LX| $ e;
