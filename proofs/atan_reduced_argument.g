# The size of the arctangent's reduced argument v = v_hi + v_lo (atan.cpp): either exactly 0, or
# far enough from 0 that the relative bounds of atan_series.g (which assumes |v_hi| >= 2^-116) and
# of the rounding test hold. The cases, each with its own variables below:
#   a <= 1, i >= 1 (a > 2^-10, atan_assembly_index_zero.g): v = (a - c) / (1 + a c). a - c is a
#     multiple of ulp(a) >= 2^-62 (c is one of 2^-9), so either 0 or at least ulp(a) in magnitude
#     (the goals on difference and on a_z - c_z). Where it is not 0, v is within 0x1.30p-100 of
#     it relative (atan_reduction_at_most_one.g): the first floor, which Gappa finds near 2^-62
#     by taking a binade by binade. Where a = c, the division of the pair {0, 0} gives {0, 0}
#     and the correction 0, and the result is the table's pair t_hi + t_lo with the zero tails
#     rounded: its error against R = atan(c) and its low part are the two budgets.
#   1 < a, i >= 1: the index keeps |1/a - c| <= 2^-10 (1 + 2^-40), so a stays below
#     1024 (1 + 2^-39), and v = (1 - a c) / (a + c). 1 - a c is a multiple of ulp(a) 2^-9 >= 2^-61,
#     so either 0 or at least that; v is within 2^-110 of it (atan_reduction_above_one.g): the
#     second floor, about 2^-61 / 2.6. Where a c = 1 the numerator pair is exactly {0, 0}
#     (atan_reduction_above_one.g), and so are v and the correction; the assembly is
#     atan_assembly_above_one.g's.
#   a > 1, i = 0 (a > 1024): v = 1 / a > 2^-53, within 2^-110: the third floor.
#   a <= 2^-10, i = 0: v = a >= 2^-27 (atan_assembly_index_zero.g).
# So v_hi is 0 or at least 0x1.8cp-63 (2^-62.4) in magnitude.
#
# The division is divide() in atan.cpp, its product's exact remainder written as such
# (two_product); the correction is atan_series_correction's operations, its polynomial h any
# value in [-1, 1].

#@-Eprecision=120
@rnd = float<ieee_64, ne>;

# a <= 1: a - c, its floor, and the case a = c.
a = rnd(a_);
c = fixed<-9, ne>(c_);
difference = a - c;
a_z = rnd(a_z_);
c_z = fixed<-9, ne>(c_z_);

a_1 = rnd(a_1_);
c_1 = fixed<-9, ne>(c_1_);
v_1 = ((a_1 - c_1) / (1 + a_1 * c_1)) * (1 + e_1);
v_hi_1 = rnd(v_1);

inverse_0 = rnd(1 / d_hi_0);
first_0 = rnd(n_hi_0 * inverse_0);
back_hi_0 = rnd(first_0 * d_hi_0);
back_lo_0 = first_0 * d_hi_0 - back_hi_0;
remainder_0 = rnd(rnd(rnd(rnd(n_hi_0 - back_hi_0) - back_lo_0) + n_lo_0) - rnd(first_0 * d_lo_0));
quotient_0 = first_0 + rnd(remainder_0 * inverse_0);
v_hi_0 = rnd(quotient_0);
v_lo_0 = quotient_0 - v_hi_0;
correction_0 = rnd(rnd(v_hi_0 * rnd(v_hi_0 * v_hi_0)) * h_0);
t_hi_0 = rnd(ATC_0);
t_lo_0 = rnd(ATC_0 - t_hi_0);
s_hi_0 = rnd(t_hi_0 + v_hi_0);
s_lo_0 = t_hi_0 + v_hi_0 - s_hi_0;
small_0 = rnd(v_lo_0 + correction_0);
tail_0 = rnd(t_lo_0 + small_0);
lo_0 = rnd(s_lo_0 + tail_0);

# a > 1: 1 - a c, the bound on a where c is not 0, and the floors.
b = rnd(b_);
c_b = fixed<-9, ne>(c_b_);
numerator = 1 - b * c_b;
b_z = rnd(b_z_);
c_bz = fixed<-9, ne>(c_bz_);

b_2 = rnd(b_2_);
c_2 = fixed<-9, ne>(c_2_);
v_2 = (1 - b_2 * c_2) / (b_2 + c_2) + e_2;
v_hi_2 = rnd(v_2);

b_3 = rnd(b_3_);
v_hi_3 = rnd(1 / b_3 + e_3);

inverse_4 = rnd(1 / d_hi_4);
n_hi_4 = rnd(N_4);
n_lo_4 = N_4 - n_hi_4;
first_4 = rnd(n_hi_4 * inverse_4);
back_hi_4 = rnd(first_4 * d_hi_4);
back_lo_4 = first_4 * d_hi_4 - back_hi_4;
remainder_4 = rnd(rnd(rnd(rnd(n_hi_4 - back_hi_4) - back_lo_4) + n_lo_4) - rnd(first_4 * d_lo_4));
quotient_4 = first_4 + rnd(remainder_4 * inverse_4);
v_hi_4 = rnd(quotient_4);
v_lo_4 = quotient_4 - v_hi_4;
correction_4 = rnd(rnd(v_hi_4 * rnd(v_hi_4 * v_hi_4)) * h_4);

{ a in [1b-10, 1] /\ c in [1b-9, 1] /\ difference in [-1b-10, 1b-10]
  /\ a_z in [1b-10, 1] /\ c_z in [1b-9, 1] /\ a_z - c_z in [-0x1.ffp-63, 0x1.ffp-63]
  /\ a_1 in [1b-10, 1] /\ c_1 in [1b-9, 1] /\ |a_1 - c_1| in [1b-62, 1b-10]
  /\ |e_1| <= ATAN_REDUCTION_AT_MOST_ONE_ERROR
  /\ n_hi_0 in [0, 0] /\ n_lo_0 in [0, 0] /\ d_hi_0 in [1, 2] /\ |d_lo_0| <= 1b-52
  /\ h_0 in [-1, 1] /\ ATC_0 in [0x1.fffeaaadp-10, 0.7854]
  /\ b in [1, 1b53] /\ c_b in [1b-9, 1]
    /\ numerator / b in [-0x1.0000000001p-10, 0x1.0000000001p-10]
  /\ b_z in [1, 1b53] /\ c_bz in [1b-9, 1] /\ 1 - b_z * c_bz in [-0x1.ffp-62, 0x1.ffp-62]
  /\ b_2 in [1, 0x1.0000000002p10] /\ c_2 in [1b-9, 1] /\ |1 - b_2 * c_2| in [1b-61, 1]
  /\ |e_2| <= ATAN_REDUCTION_ABOVE_ONE_ERROR
  /\ b_3 in [1b10, 1b53] /\ |e_3| <= ATAN_REDUCTION_ABOVE_ONE_ERROR
  /\ N_4 in [0, 0] /\ d_hi_4 in [1, 1b53] /\ |d_lo_4| <= 1b-1 /\ h_4 in [-1, 1]
  -> @FIX(difference, -62) /\ a_z - c_z in [0, 0]
     /\ |v_hi_1| >= ATAN_AT_MOST_ONE_FLOOR  # floor
     /\ v_hi_0 in [0, 0] /\ v_lo_0 in [0, 0] /\ correction_0 in [0, 0]
     /\ |(s_hi_0 + lo_0 - ATC_0) / ATC_0| <= ATAN_AT_TABLE_POINT_ERROR_R  # budget
     /\ |lo_0 / ATC_0| <= ATAN_AT_TABLE_POINT_LOW_R  # budget
     /\ @FIX(numerator, -61) /\ 1 - b_z * c_bz in [0, 0]
     /\ b <= 0x1.0000000002p10
     /\ |v_hi_2| >= ATAN_ABOVE_ONE_FLOOR  # floor
     /\ |v_hi_3| >= ATAN_BEYOND_TABLE_FLOOR  # floor
     /\ v_hi_4 in [0, 0] /\ v_lo_4 in [0, 0] /\ correction_4 in [0, 0]
}

b -> 1 / (numerator / b + c_b)  { b <> 0 };
(s_hi_0 + lo_0 - ATC_0) / ATC_0 -> (t_lo_0 - (ATC_0 - t_hi_0)) / ATC_0 + v_hi_0 / ATC_0
    + (lo_0 - (s_lo_0 + tail_0)) / ATC_0 + (tail_0 - (t_lo_0 + small_0)) / ATC_0 + small_0 / ATC_0
    { ATC_0 <> 0 };
|(s_hi_0 + lo_0 - ATC_0) / ATC_0|, |lo_0 / ATC_0|
    $ ATC_0 in (1b-9, 1b-8, 1b-7, 1b-6, 1b-5, 1b-4, 1b-3, 1b-2, 1b-1);
|v_hi_1| $ a_1 - c_1 in (0);
|v_hi_2| $ 1 - b_2 * c_2 in (0);
