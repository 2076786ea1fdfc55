# The assembly of exp_core (exp_core.h), relative to exp(t):
#     exp(t) = 2^(k >> 14) A B exp(R),  A = 2^(j1 / 2^7), B = 2^(j2 / 2^14),  R = t - k ln2 / 2^14,
# computed as (a_hi + a_lo) (b_hi + b_lo) (s_hi + s_lo) with two double-double products; the
# power of two and the final renormalisation are exact.
#   check_tables: each table pair rounds its value to nearest twice.
#   exp_evaluation.g: S = exp(r) (1 + e_s), |e_s| <= 0x1.20p-83, for the computed r; S comes
#     normalised, s_hi = RN(S).
#   exp_reduction.g: |r - R| <= 0x1.08p-94, so exp(R) = exp(r) (1 + d), |d| <= 0x1.09p-94.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

a_hi = rnd(A);
a_lo = rnd(A - a_hi);
b_hi = rnd(B);
b_lo = rnd(B - b_hi);

power_hi = rnd(a_hi * b_hi);
power_lo = rnd((a_hi * b_hi - power_hi) + rnd(rnd(a_hi * b_lo) + rnd(a_lo * b_hi)));
power = power_hi + power_lo;

S = exp_r * (1 + e_s);
s_hi = rnd(S);
s_lo = S - s_hi;

v_hi = rnd(power_hi * s_hi);
v_lo = rnd((power_hi * s_hi - v_hi) + rnd(rnd(power_hi * s_lo) + rnd(power_lo * s_hi)));
V = v_hi + v_lo;
V_exactly = power_hi * s_hi + (power_hi * s_lo + power_lo * s_hi);

exact = A * B * exp_r * (1 + d);
e_power = (power - A * B) / (A * B);

{ A in [1, 2] /\ B in [1, 1.006] /\ exp_r in [0.99997, 1.00003] /\ |e_s| <= 0x1.20p-83
  /\ |d| <= 0x1.09p-94
  -> |(V - exact) / exact| <= 0x1.28p-83  # budget
}

V - V_exactly -> v_lo - ((power_hi * s_hi - v_hi) + (power_hi * s_lo + power_lo * s_hi));
(V - exact) / exact -> (V - V_exactly) / exact - power_lo * s_lo / exact
    + (e_power + e_s + e_power * e_s - d) / (1 + d)  { exact <> 0, A * B <> 0, exp_r <> 0 };
power - A * B -> (power_lo - (a_hi * b_hi - power_hi + (a_hi * b_lo + a_lo * b_hi)))
    + (a_lo - (A - a_hi)) * (b_hi + b_lo) + A * (b_lo - (B - b_hi)) - a_lo * b_lo;
