# The assembly of exp_core (exp_core.h), relative to exp(t):
#     exp(t) = 2^(k >> 14) A B exp(R),  A = 2^(j1 / 2^7), B = 2^(j2 / 2^14),  R = t - k ln2 / 2^14,
# computed as (a_hi + a_lo) (b_hi + b_lo) (s_hi + s_lo) with two double-double products; the
# power of two and the final renormalisation are exact.
#   check_tables: each table pair rounds its value to nearest twice. A lies in [1, 2], and B, at
#     most 2^(127 / 2^14), in [1, 1.006].
#   exp_evaluation.g: S = exp(r) (1 + e_s), |e_s| <= EXP_EVALUATION_ERROR, for the computed r; S
#     comes normalised, s_hi = RN(S).
#   exp_reduction.g: |r| <= EXP_REDUCED_ARGUMENT_BOUND, so exp(r) = 1 + r + beta r^2 with beta in
#     [0, 1]; |u| <= EXP_REDUCTION_ERROR for u = R - r, so exp(R) = exp(r) (1 + d) with
#     d = exp(u) - 1 = u + gamma u^2, gamma in [0, 1]. Both hold for every argument below 1.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

a_hi = rnd(A);
a_lo = rnd(A - a_hi);
b_hi = rnd(B);
b_lo = rnd(B - b_hi);

power_hi = rnd(a_hi * b_hi);
power_lo = rnd((a_hi * b_hi - power_hi) + rnd(rnd(a_hi * b_lo) + rnd(a_lo * b_hi)));
power = power_hi + power_lo;

exp_r = 1 + r + beta * (r * r);
S = exp_r * (1 + e_s);
s_hi = rnd(S);
s_lo = S - s_hi;

v_hi = rnd(power_hi * s_hi);
v_lo = rnd((power_hi * s_hi - v_hi) + rnd(rnd(power_hi * s_lo) + rnd(power_lo * s_hi)));
V = v_hi + v_lo;
V_exactly = power_hi * s_hi + (power_hi * s_lo + power_lo * s_hi);

d = u + gamma * (u * u);
exact = A * B * exp_r * (1 + d);
e_power = (power - A * B) / (A * B);

{ A in [1, 2] /\ B in [1, 1.006]
  /\ r in [-EXP_REDUCED_ARGUMENT_BOUND, EXP_REDUCED_ARGUMENT_BOUND] /\ beta in [0, 1]
  /\ |e_s| <= EXP_EVALUATION_ERROR /\ |u| <= EXP_REDUCTION_ERROR /\ gamma in [0, 1]
  -> |(V - exact) / exact| <= EXP_ASSEMBLY_ERROR  # budget
}

V - V_exactly -> v_lo - ((power_hi * s_hi - v_hi) + (power_hi * s_lo + power_lo * s_hi));
(V - exact) / exact -> (V - V_exactly) / exact - power_lo * s_lo / exact
    + (e_power + e_s + e_power * e_s - d) / (1 + d)  { exact <> 0, A * B <> 0, exp_r <> 0 };
power - A * B -> (power_lo - (a_hi * b_hi - power_hi + (a_hi * b_lo + a_lo * b_hi)))
    + (a_lo - (A - a_hi)) * (b_hi + b_lo) + A * (b_lo - (B - b_hi)) - a_lo * b_lo;
