# The rounding errors of exp_small (exp_core.h), and with exp_polynomial.sollya its error against
# exp(r_hi + r_lo):
#     S = 1 + r_hi + (r_lo + (q + r_hi r_lo)),  q = r_hi^2 (1/2 + r_hi (EXP_C3 + r_hi EXP_C4)),
# 1 + r_hi split exactly by fast_two_sum, the sums in parentheses rounded in double.
# r = r_hi + r_lo comes normalised from two_sum, |r| <= EXP_REDUCED_ARGUMENT_BOUND
# (exp_reduction.g). exp(r_hi) = p(r_hi) / (1 + a) with |a| <= EXP_POLYNOMIAL_ERROR
# (exp_polynomial.sollya), and exp(r_lo) = 1 + r_lo + b with 0 <= b <= r_lo^2, as for every
# |r_lo| <= 1.

@rnd = float<ieee_64, ne>;

r_hi = rnd(r);
r_lo = r - r_hi;

q rnd= (r_hi * r_hi) * (0.5 + r_hi * (EXP_C3 + r_hi * EXP_C4));
Q = (r_hi * r_hi) * (0.5 + r_hi * (EXP_C3 + r_hi * EXP_C4));
one_hi = rnd(1 + r_hi);
one_lo = 1 + r_hi - one_hi;
lo = rnd(one_lo + rnd(r_lo + rnd(q + rnd(r_hi * r_lo))));
Lo = one_lo + (r_lo + (Q + r_hi * r_lo));
S = one_hi + lo;

p = 1 + r_hi + Q;
computed_exactly = p + r_lo + r_hi * r_lo;
b = beta * (r_lo * r_lo);
exact = p / (1 + a) * (1 + r_lo + b);

{ r in [-EXP_REDUCED_ARGUMENT_BOUND, EXP_REDUCED_ARGUMENT_BOUND] /\ |a| <= EXP_POLYNOMIAL_ERROR
  /\ beta in [0, 1]
  -> |(S - exact) / exact| <= EXP_EVALUATION_ERROR  # budget
}

S - computed_exactly -> lo - Lo;
(S - exact) / exact -> (S - computed_exactly) / exact + (computed_exactly - exact) / exact
    { exact <> 0 };
(computed_exactly - exact) / exact -> (a * computed_exactly - r_lo * Q - p * b) / (p * (1 + r_lo + b))
    { 1 + a <> 0, p <> 0, 1 + r_lo + b <> 0 };
