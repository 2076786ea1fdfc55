# The assembly of atan for 2^-10 <= a <= 1 (atan_at_most_one in atan.cpp, i >= 1):
#     atan(a) = atan(c) + V + g(V),  g(v) = atan(v) - v,
# computed as t_hi + v_hi summed exactly, and the tails t_lo, v_lo and the correction added in
# double. Its error has two parts, which the rounding test is given apart: one relative to
# R = atan(a), one relative to |v_hi|^3 (the correction and what rounds with it); those are the
# first two budgets. The last two split the low part lo (the head sum's remainder and the tails,
# added) the same way, for atan_rounding_margin.g.
#
# What the other files establish:
#   check_tables: t_hi + t_lo rounds atan(c) to nearest twice; atan(c) >= atan(2^-9).
#   atan_reduction_at_most_one.g: v = v_hi + v_lo = V (1 + e_v),
#     |e_v| <= ATAN_REDUCTION_AT_MOST_ONE_ERROR, v_hi = RN(v)
#     (fast_two_sum); 2^-63 <= |V| <= 2^-10 (where a = c, V = 0 and v = 0 exactly, and
#     atan_reduced_argument.g takes that case).
#   atan_series.g: the correction is C(v_hi) + e_c v_hi^3, |e_c| <= ATAN_SERIES_ERROR, where
#     C(v) / v^3 = ATAN_C3 + v^2 (...) lies within 2^-21 of -1/3.
#   |g(V)| <= |V|^3 / 3 < 2^-31.
#   atan_polynomial.sollya: C(v_hi) - g(v_hi) = d3 v_hi^3 + d1 v_hi,
#     |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR, |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR.
#   g(v_hi) - g(V) = -(v_hi - V) v_hi^2 m with 0 <= m <= 1 + 2^-50: |g'(u)| = u^2 / (1 + u^2), and
#     between v_hi and V, u^2 <= v_hi^2 (1 + 2^-50).
# The three roundings of the tails are written as (1 + e) with |e| <= 2^-53 each, so that each
# tail's share can go to the part it belongs to; none of the sums comes near underflow.

#@-Eprecision=120
@rnd = float<ieee_64, ne>;

t_hi = rnd(ATC);
t_lo = rnd(ATC - t_hi);
v = V * (1 + e_v);
v_hi = rnd(v);
v_lo = v - v_hi;
s_hi = rnd(t_hi + v_hi);
s_lo = t_hi + v_hi - s_hi;

R = ATC + V + G;

part_R = (t_hi + t_lo - ATC) + (v - V) + s_lo * e3 + t_lo * ((1 + e2) * (1 + e3) - 1)
    + v_lo * ((1 + e1) * (1 + e2) * (1 + e3) - 1);
part_cube = e_c + d3 - ((v_hi - V) / v_hi) * m
    + (C_over_cube + e_c) * ((1 + e1) * (1 + e2) * (1 + e3) - 1);
lo_R = s_lo * (1 + e3) + t_lo * (1 + e2) * (1 + e3) + v_lo * (1 + e1) * (1 + e2) * (1 + e3);
lo_cube = (C_over_cube + e_c) * (1 + e1) * (1 + e2) * (1 + e3);

{ ATC in [0x1.fffeaaadp-10, 0.7854] /\ V in [-1b-10, 1b-10] /\ |V| >= 1b-63 /\ |G| <= 1b-31
   /\ |e_v| <= ATAN_REDUCTION_AT_MOST_ONE_ERROR /\ |e_c| <= ATAN_SERIES_ERROR
   /\ |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR /\ |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR
   /\ m in [0, 1.000000000000001] /\ |e1| <= 1b-53 /\ |e2| <= 1b-53 /\ |e3| <= 1b-53
   /\ C_over_cube in [-0.33334, -0.33333]
  -> |(part_R + d1 * v_hi) / R| <= ATAN_AT_MOST_ONE_ERROR_R  # budget
     /\ |part_cube| <= ATAN_AT_MOST_ONE_ERROR_CUBE  # budget
     /\ |lo_R / R| <= ATAN_AT_MOST_ONE_LOW_R  # budget
     /\ |lo_cube| <= ATAN_AT_MOST_ONE_LOW_CUBE  # budget
}

(part_R + d1 * v_hi) / R -> ((t_hi + t_lo - ATC) + s_lo * e3 + t_lo * ((1 + e2) * (1 + e3) - 1)) / ATC * (ATC / R)
    + ((v - V) / V + d1 * (v_hi / V) + (v_lo / V) * ((1 + e1) * (1 + e2) * (1 + e3) - 1)) * (V / R)
    { R <> 0, ATC <> 0, V <> 0 };
ATC / R -> 1 / (1 + (V + G) / ATC)  { ATC <> 0, R <> 0 };
V / R -> (V / ATC) / (1 + (V + G) / ATC)  { ATC <> 0, R <> 0 };
v_hi / V -> (1 + e_v) * (1 + (v_hi - v) / v)  { V <> 0, v <> 0 };
v_lo / V -> -(1 + e_v) * ((v_hi - v) / v)  { V <> 0, v <> 0 };
(v_hi - V) / v_hi -> ((1 + e_v) * ((v_hi - v) / v) + e_v) / ((1 + e_v) * (1 + (v_hi - v) / v))
    { V <> 0, v <> 0, v_hi <> 0 };
t_hi + t_lo - ATC -> t_lo - (ATC - t_hi);
(v - V) / V -> e_v  { V <> 0 };
lo_R / R -> (s_lo / R) * (1 + e3) + (t_lo / ATC) * (ATC / R) * (1 + e2) * (1 + e3)
    + (v_lo / V) * (V / R) * (1 + e1) * (1 + e2) * (1 + e3)  { R <> 0, ATC <> 0, V <> 0 };
s_lo / R -> -((s_hi - (t_hi + v_hi)) / (t_hi + v_hi)) * ((t_hi / ATC) * (ATC / R) + (v_hi / V) * (V / R))
    { R <> 0, ATC <> 0, V <> 0, t_hi + v_hi <> 0 };
t_hi / ATC -> 1 + (t_hi - ATC) / ATC  { ATC <> 0 };
t_lo / ATC -> (t_lo - (ATC - t_hi)) / ATC - (t_hi - ATC) / ATC  { ATC <> 0 };
|(part_R + d1 * v_hi) / R|, |lo_R / R| $ ATC in (1b-8, 1b-7, 1b-6, 1b-5, 1b-4, 1b-3, 1b-2, 1b-1);
