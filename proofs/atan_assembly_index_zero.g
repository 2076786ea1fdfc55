# The arctangent for 2^-27 <= a <= 2^-10 (atan_at_most_one in atan.cpp), where the nearest table
# point is c = 0:
#     atan(a) = a + g(a),  g(v) = atan(v) - v,
# computed with the table's pair for 0, the reduced argument {a, 0} and the correction of a, by the
# same operations as for every other table point. Proven here:
#   the index: nearest_table_index(a * 512) is 0 up to 2^-10 (where a * 512 = 1/2 rounds to the
#     even 0) and at least 1 from the next double on, so this is exactly the range of index 0;
#   the assembly's error: the terms the table and the reduced argument's low part bring are zero,
#     and Gappa takes the operations as they are, each rounding within its bound (it does not
#     need them to be exact), so the error is the correction's, the polynomial's and the tails'
#     roundings. As in atan_assembly_at_most_one.g it has a part relative to R = atan(a) and a
#     part relative to a^3 = |v_hi|^3, whose figures are the first two budgets;
#   for the rounding test's margin (atan_rounding_margin.g), the low part lo against the same two
#     scales: the last two budgets.
#
# What the other files establish:
#   check_tables: ATAN_TABLE[0] is atan(0) rounded to nearest twice, {0, 0}.
#   atan_series.g: the correction is C(a) + e_c a^3, |e_c| <= ATAN_SERIES_ERROR, where C(v) / v^3
#     (C_over_cube) lies within 2^-21 of -1/3.
#   atan_polynomial.sollya: C(a) - g(a) = d3 a^3 + d1 a, |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR,
#     |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR.
#   -a^3 / 3 <= g(a) <= 0.
# The three roundings of the tails are written as (1 + e) with |e| <= 2^-53 each.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;
SHIFT = 0x1.8p52;

a = rnd(a_);
index = rnd(rnd(rnd(a * 512) + SHIFT) - SHIFT);
a_next = rnd(a_next_);
index_next = rnd(rnd(rnd(a_next * 512) + SHIFT) - SHIFT);

t_hi = rnd(ATC);
t_lo = rnd(ATC - t_hi);
v_hi = a;
v_lo = 0;
s_hi = rnd(t_hi + v_hi);
s_lo = t_hi + v_hi - s_hi;

G = -gamma * (a * a * a);
R = a + G;

part_R = (t_hi + t_lo - ATC) + s_lo * e3 + t_lo * ((1 + e2) * (1 + e3) - 1) + d1 * a;
part_cube = e_c + d3 + (C_over_cube + e_c) * ((1 + e1) * (1 + e2) * (1 + e3) - 1);
lo_R = s_lo * (1 + e3) + t_lo * (1 + e2) * (1 + e3) + v_lo * (1 + e1) * (1 + e2) * (1 + e3);
lo_cube = (C_over_cube + e_c) * (1 + e1) * (1 + e2) * (1 + e3);

{ a in [1b-27, 1b-10] /\ a_next in [0x1.0000000000001p-10, 1] /\ ATC in [0, 0]
  /\ gamma in [0, 0x1.5555555555556p-2]
  /\ |e_c| <= ATAN_SERIES_ERROR /\ |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR
  /\ |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR
  /\ |e1| <= 1b-53 /\ |e2| <= 1b-53 /\ |e3| <= 1b-53 /\ C_over_cube in [-0.33334, -0.33333]
  -> index in [0, 0] /\ index_next in [1, 512]
     /\ |part_R / R| <= ATAN_INDEX_ZERO_ERROR_R  # budget
     /\ |part_cube| <= ATAN_INDEX_ZERO_ERROR_CUBE  # budget
     /\ |lo_R / R| <= ATAN_INDEX_ZERO_LOW_R  # budget
     /\ |lo_cube| <= ATAN_INDEX_ZERO_LOW_CUBE  # budget
}

part_R / R -> (t_hi + t_lo - ATC) / R + (s_lo / R) * e3 + (t_lo / R) * ((1 + e2) * (1 + e3) - 1)
    + d1 * (a / R)  { R <> 0 };
lo_R / R -> (s_lo / R) * (1 + e3) + (t_lo / R) * (1 + e2) * (1 + e3)  { R <> 0 };
s_lo / R -> -((s_hi - (t_hi + v_hi)) / (t_hi + v_hi)) * (t_hi / R + a / R)
    { R <> 0, t_hi + v_hi <> 0 };
a / R -> 1 / (1 + G / a)  { R <> 0, a <> 0 };
G / a -> -gamma * (a * a)  { a <> 0 };
t_hi + t_lo - ATC -> t_lo - (ATC - t_hi);
