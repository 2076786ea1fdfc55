# One multiplication by x of the compensated powering in pow_whole.cpp: x^n = hi + lo,
# |lo / hi| <= POW_WHOLE_TAIL_RATIO, becomes
#     x^(n+1) = p_hi + rnd(p_lo + rnd(lo x)),  p_hi + p_lo = hi x exactly (two_product).
# Proven here: the rounding error relative to (hi + lo) x, and how much |lo / hi| grows. As for
# the squaring, hi and x in [1, 2] cover every case.

@rnd = float<ieee_64, ne>;

hi = rnd(hi_);
lo = rnd(lo_);
x = rnd(x_);
p_hi = rnd(hi * x);
p_lo = hi * x - p_hi;
new_lo = rnd(p_lo + rnd(lo * x));
X = hi + lo;

{ hi in [1, 2] /\ x in [1, 2] /\ |lo / hi| <= POW_WHOLE_TAIL_RATIO
  -> |(new_lo - (p_lo + lo * x)) / (X * x)| <= POW_WHOLE_MULTIPLICATION_ERROR  # budget
     /\ |new_lo / p_hi - lo / hi| <= POW_WHOLE_MULTIPLICATION_TAIL_GROWTH  # budget
}

new_lo / p_hi - lo / hi -> (new_lo - (p_lo + lo * x)) / p_hi
    - ((p_hi - hi * x) / (hi * x)) / (1 + (p_hi - hi * x) / (hi * x))
    + (lo / hi) * ((hi * x - p_hi) / p_hi)  { p_hi <> 0, hi <> 0, x <> 0 };
|(new_lo - (p_lo + lo * x)) / (X * x)|, |new_lo / p_hi - lo / hi| $ hi in 8, x in 8;
