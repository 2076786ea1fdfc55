# The assembly of atan for 1 < a < 2^53 (atan_above_one in atan.cpp):
#     atan(a) = pi/2 - atan(c) - V - g(V),  g(v) = atan(v) - v,
# computed as HALF_PI_HI - t_hi - v_hi summed exactly, and the tails added in double. As for
# a <= 1, one part of the error is relative to R = atan(a) > pi/4, one to |v_hi|^3 (the first two
# budgets), and the low part lo splits the same way (the last two, for atan_rounding_margin.g).
# v = 0 (a c = 1) is one of the cases covered.
#
# What the other files establish:
#   check_tables: HALF_PI_HI + HALF_PI_LO rounds pi/2 to nearest twice, t_hi + t_lo atan(c);
#     0 <= atan(c) <= pi/4.
#   atan_reduction_above_one.g: v = v_hi + v_lo = V + e_v, |e_v| <= ATAN_REDUCTION_ABOVE_ONE_ERROR,
#     |V| <= 2^-10
#     (1 + 2^-42), v_hi = RN(v).
#   atan_series.g: the correction is C(v_hi) + e_c v_hi^3, |e_c| <= ATAN_SERIES_ERROR,
#     C(v) / v^3 within 2^-21 of -1/3.
#   atan_polynomial.sollya: C(v_hi) - g(v_hi) = d3 v_hi^3 + d1 v_hi,
#     |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR, |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR.
#   g(v_hi) - g(V) = (g(v_hi) - g(v)) + (g(v) - g(V)) = v_lo v_hi^2 m1 - e_v m2, |g'(u)| = u^2 / (1 +
#     u^2): 0 <= m1 <= 1 + 2^-50 (u^2 <= v_hi^2 (1 + 2^-51) between v_hi and v), 0 <= m2 <= 2^-20
#     (1 + 2^-40); and |v_lo| <= 2^-53 |v_hi|, written l = v_lo / v_hi.
#   |g(V)| <= |V|^3 / 3 < 2^-31.
# The five roundings of the tails are written as (1 + e) with |e| <= 2^-53 each.

#@-Eprecision=120
@rnd = float<ieee_64, ne>;

h_hi = rnd(HALF_PI);
h_lo = rnd(HALF_PI - h_hi);
t_hi = rnd(ATC);
t_lo = rnd(ATC - t_hi);
v = V + e_v;
v_hi = rnd(v);
v_lo = v - v_hi;
f_hi = rnd(h_hi - t_hi);
f_lo = h_hi - t_hi - f_hi;
s_hi = rnd(f_hi - v_hi);
s_lo = f_hi - v_hi - s_hi;

R = HALF_PI - ATC - V - G;
part_R = (h_hi + h_lo - HALF_PI) - (t_hi + t_lo - ATC) - e_v - d1 * v_hi + e_v * m2
    + (f_lo + s_lo) * ((1 + e1) * (1 + e5) - 1)
    + (h_lo - t_lo) * ((1 + e2) * (1 + e4) * (1 + e5) - 1)
    - v_lo * ((1 + e3) * (1 + e4) * (1 + e5) - 1);
part_cube = -e_c - d3 - l * m1 - (C_over_cube + e_c) * ((1 + e3) * (1 + e4) * (1 + e5) - 1);
lo_R = (f_lo + s_lo) * (1 + e1) * (1 + e5) + (h_lo - t_lo) * (1 + e2) * (1 + e4) * (1 + e5)
    - v_lo * (1 + e3) * (1 + e4) * (1 + e5);
lo_cube = -(C_over_cube + e_c) * (1 + e3) * (1 + e4) * (1 + e5);

{ HALF_PI in [1.57079632679489661923132169163975144209858469968755291048747229615390820,
              1.57079632679489661923132169163975144209858469968755291048747229615390821]
  /\ ATC in [0, 0.78539816339744830962] /\ |V| <= 0x1.0000000001p-10 /\ |G| <= 1b-31
  /\ |e_v| <= ATAN_REDUCTION_ABOVE_ONE_ERROR /\ |e_c| <= ATAN_SERIES_ERROR
  /\ |d3| <= ATAN_POLYNOMIAL_CUBE_ERROR /\ |d1| <= ATAN_POLYNOMIAL_TRUNCATION_ERROR
  /\ m1 in [0, 1.000000000000001] /\ m2 in [0, 0x1.0000000001p-20] /\ |l| <= 1b-53
  /\ |e1| <= 1b-53 /\ |e2| <= 1b-53 /\ |e3| <= 1b-53
  /\ |e4| <= 1b-53 /\ |e5| <= 1b-53 /\ C_over_cube in [-0.33334, -0.33333]
  -> |part_R / R| <= ATAN_ABOVE_ONE_ERROR_R  # budget
     /\ |part_cube| <= ATAN_ABOVE_ONE_ERROR_CUBE  # budget
     /\ |lo_R / R| <= ATAN_ABOVE_ONE_LOW_R  # budget
     /\ |lo_cube| <= ATAN_ABOVE_ONE_LOW_CUBE  # budget
}

h_hi + h_lo - HALF_PI -> h_lo - (HALF_PI - h_hi);
t_hi + t_lo - ATC -> t_lo - (ATC - t_hi);
