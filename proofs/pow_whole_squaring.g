# One squaring of the compensated powering in pow_whole.cpp: x^n = hi + lo,
# |lo / hi| <= POW_WHOLE_TAIL_RATIO (pow_whole_recurrence.sollya shows that bound holds for every
# n up to 64), becomes
#     x^2n = sq_hi + rnd(sq_lo + rnd(2 hi lo)),  sq_hi + sq_lo = hi^2 exactly (two_square),
# dropping lo^2. Proven here: the rounding error apart from lo^2, relative to (hi + lo)^2, and
# how much |lo / hi| grows. Scaling by a power of two changes no rounding while every power
# stays normal (power_stays_normal), so hi in [1, 2] covers them all.

@rnd = float<ieee_64, ne>;

hi = rnd(hi_);
lo = rnd(lo_);
sq_hi = rnd(hi * hi);
sq_lo = hi * hi - sq_hi;
new_lo = rnd(sq_lo + rnd(2 * hi * lo));
X = hi + lo;

{ hi in [1, 2] /\ |lo / hi| <= POW_WHOLE_TAIL_RATIO
  -> |(new_lo - (sq_lo + 2 * hi * lo)) / (X * X)| <= POW_WHOLE_SQUARING_ERROR  # budget
     /\ |new_lo / sq_hi - 2 * (lo / hi)| <= POW_WHOLE_SQUARING_TAIL_GROWTH  # budget
}

new_lo / sq_hi - 2 * (lo / hi) -> (new_lo - (sq_lo + 2 * hi * lo)) / sq_hi - ((sq_hi - hi * hi) / (hi * hi)) / (1 + (sq_hi - hi * hi) / (hi * hi))
    + 2 * (lo / hi) * ((hi * hi - sq_hi) / sq_hi)  { sq_hi <> 0, hi <> 0 };
|(new_lo - (sq_lo + 2 * hi * lo)) / (X * X)|, |new_lo / sq_hi - 2 * (lo / hi)| $ hi in 64;
