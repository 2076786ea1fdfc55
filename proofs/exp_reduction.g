# The reduction of exp_core (reduce_for_exp in exp_core.h): t = t_hi + t_lo becomes
#     t = k ln2 / 2^14 + r,  k = round(t_hi INVERSE_LN2_STEP),
# with ln2 / 2^14 in three parts, the first two of 28 significant bits. Proven here: k is the
# integer the shift by 1.5 * 2^52 gives; k times each of the first two parts is exact; so is
# t_hi - k LN2_STEP_HI (the product k (t_hi - ...) vanishes either way: where |t_hi| < 2^-16, k
# is 0); the reduced argument r_hi + r_lo stays within EXP_REDUCED_ARGUMENT_BOUND (the interval
# of exp_polynomial.sollya) and within the budget of the exact t - k ln2 / 2^14.
#
# t comes from positive_power (power_core.h), which calls exp_core only where the rounded product
# t_hi lies within [2^-60, 745.2] in magnitude; power_assembly.g bounds t_lo by
# POWER_PRODUCT_TAIL times the exact product. STEP is ln2 / 2^14 to 60 digits.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;
SHIFT = 0x1.8p52;

t_hi = rnd(product);
t_lo = rnd(t_lo_);
u = rnd(t_hi * INVERSE_LN2_STEP);
shifted = rnd(u + SHIFT);
k = shifted - SHIFT;
kh = k * LN2_STEP_HI;
head = t_hi - kh;
km = k * LN2_STEP_MID;
m_hi = rnd(head - km);
m_lo = (head - km) - m_hi;
tail = rnd(rnd(m_lo + t_lo) - rnd(k * LN2_STEP_LO));
r = m_hi + tail;
R = (t_hi + t_lo) - k * STEP;

{ |product| in [1b-61, 746] /\ |t_lo / product| <= POWER_PRODUCT_TAIL
  /\ STEP in [0.0000423063464697232244517353589757187846725769124975741732251391607,
              0.0000423063464697232244517353589757187846725769124975741732251391608]
  -> rnd(shifted - SHIFT) - k in [0, 0] /\ rnd(kh) - kh in [0, 0] /\ rnd(km) - km in [0, 0]
     /\ k * (rnd(t_hi - kh) - head) in [0, 0]
     /\ |r| <= EXP_REDUCED_ARGUMENT_BOUND
     /\ |r - R| <= EXP_REDUCTION_ERROR  # budget
}

t_lo -> (t_lo / product) * product  { product <> 0 };
t_hi - kh -> (t_hi - k * STEP) + k * (STEP - LN2_STEP_HI);
t_hi - k * STEP -> t_hi * (1 - INVERSE_LN2_STEP * STEP) + STEP * (t_hi * INVERSE_LN2_STEP - u)
    + STEP * (u - k);
u - k -> (u + SHIFT) - shifted;
r - R -> (tail - (m_lo + t_lo - k * LN2_STEP_LO))
    + k * (STEP - LN2_STEP_HI - LN2_STEP_MID - LN2_STEP_LO);
r -> (t_hi - k * STEP) + t_lo + (r - R);
k * (rnd(t_hi - kh) - head) $ t_hi in (-1b-16, 1b-16);
