# The error atan.cpp gives the rounding test, against the bound its cores are proven to stay
# within: with R = atan(a) > 0, hi + lo the computed pair and v the reduced argument's high part,
#     hi + lo - R = eR R + eC v^3,  lo = lR R + lC v^3,
#     error = RN(RN(ATAN_FLOOR_ERROR hi) + RN(ATAN_CORRECTION_ERROR |RN(RN(v v) v)|)),
#     B = |eR| R + |eC| |v|^3, which bounds the distance from hi + lo to R,
# and share = B / error + 2^-52 (|lo| / error + 1). share < 1 is rounding_test.g's contract
# error - B >= 2^-52 (|lo| + error); the budgets state how much of the error it takes: about
# half, for the correction's part, where v != 0, and 2^-11.3 where v = 0.
#
# What the other files establish, each over its own range of a:
#   eR, eC, lR and lC: atan_assembly_at_most_one.g's figures, the largest of every case's, which
#     figures lists: those of atan_assembly_above_one.g and atan_assembly_index_zero.g, and where
#     v = 0 below 1, atan_reduced_argument.g's;
#   v is 0 or |v| >= ATAN_ABOVE_ONE_FLOOR, the smallest of atan_reduced_argument.g's floors, or
#     2^-27 (atan_assembly_index_zero.g, v = a); |v| <= 2^-10 (1 + 2^-40) (the table point
#     nearest a or 1/a, atan.cpp); 2^-27 <= a gives R >= 2^-27 (1 - 2^-54), and R < pi/2.
# So hi = R + eR R + eC v^3 - lo. The three signs of v are three sets of variables under one
# hypothesis; where v < 0, fabs(v_cubed) is -v_cubed, which the goals confirm the sign of.

@rnd = float<ieee_64, ne>;

# v > 0
v = rnd(v_);
lo = lR * R + lC * (v * v * v);
hi = R + eR * R + eC * (v * v * v) - lo;
square = rnd(v * v);
v_cubed = rnd(square * v);
floor_part = rnd(ATAN_FLOOR_ERROR * hi);
cube_part = rnd(ATAN_CORRECTION_ERROR * v_cubed);
error = rnd(floor_part + cube_part);
share = (|eR| * R + |eC| * (v * v * v)) / error + 1b-52 * (|lo / error| + 1);

# v < 0, where fabs(v_cubed) is -v_cubed
v_n = rnd(v_n_);
lo_n = lR * R + lC * (v_n * v_n * v_n);
hi_n = R + eR * R + eC * (v_n * v_n * v_n) - lo_n;
square_n = rnd(v_n * v_n);
v_cubed_n = rnd(square_n * v_n);
floor_part_n = rnd(ATAN_FLOOR_ERROR * hi_n);
cube_part_n = rnd(ATAN_CORRECTION_ERROR * -v_cubed_n);
error_n = rnd(floor_part_n + cube_part_n);
share_n = (|eR| * R + |eC| * -(v_n * v_n * v_n)) / error_n + 1b-52 * (|lo_n / error_n| + 1);

# v = 0, where lo and the error have no part in v^3
v_0 = rnd(v_0_);
lo_0 = lR * R;
hi_0 = R + eR * R - lo_0;
square_0 = rnd(v_0 * v_0);
v_cubed_0 = rnd(square_0 * v_0);
floor_part_0 = rnd(ATAN_FLOOR_ERROR * hi_0);
cube_part_0 = rnd(ATAN_CORRECTION_ERROR * v_cubed_0);
error_0 = rnd(floor_part_0 + cube_part_0);
share_0 = |eR| * R / error_0 + 1b-52 * (|lo_0 / error_0| + 1);

{ R in [0x1.fffffffffffffp-28, 0x1.921fb54442d19p0]
  /\ |eR| <= ATAN_AT_MOST_ONE_ERROR_R /\ |eC| <= ATAN_AT_MOST_ONE_ERROR_CUBE
  /\ |lR| <= ATAN_AT_MOST_ONE_LOW_R /\ |lC| <= ATAN_AT_MOST_ONE_LOW_CUBE
  /\ v in [ATAN_ABOVE_ONE_FLOOR, 0x1.0000000001p-10]
    /\ v_n in [-0x1.0000000001p-10, -ATAN_ABOVE_ONE_FLOOR]
    /\ v_0 in [0, 0]
  -> share <= 0x1.18p-1  # budget
     /\ share_n <= 0x1.18p-1  # budget
     /\ share_0 <= 0x1.b4p-12  # budget
     /\ v_cubed >= 0 /\ v_cubed_n <= 0 /\ cube_part_0 in [0, 0]
}

(|eR| * R + |eC| * (v * v * v)) / error
    -> |eR| * (R / hi) * (hi / error) + |eC| * ((v * v * v) / v_cubed) * (v_cubed / error)
    { hi <> 0, error <> 0, v_cubed <> 0 };
lo / error -> lR * (R / hi) * (hi / error) + lC * ((v * v * v) / v_cubed) * (v_cubed / error)
    { hi <> 0, error <> 0, v_cubed <> 0 };
R / hi -> 1 / (1 + eR - lR + (eC - lC) * ((v * v * v) / R))  { R <> 0, hi <> 0 };
hi / error -> 1 / ((error / (floor_part + cube_part)) * (floor_part / hi + cube_part / hi))
    { hi <> 0, error <> 0, floor_part + cube_part <> 0 };
v_cubed / error -> 1 / ((error / (floor_part + cube_part))
    * (floor_part / v_cubed + cube_part / v_cubed))
    { v_cubed <> 0, error <> 0, floor_part + cube_part <> 0 };
floor_part / hi -> ATAN_FLOOR_ERROR
    * (1 + (floor_part - ATAN_FLOOR_ERROR * hi) / (ATAN_FLOOR_ERROR * hi))  { hi <> 0 };
cube_part / v_cubed -> ATAN_CORRECTION_ERROR
    * (1 + (cube_part - ATAN_CORRECTION_ERROR * v_cubed) / (ATAN_CORRECTION_ERROR * v_cubed))
    { v_cubed <> 0 };
(v * v * v) / v_cubed -> 1 / ((1 + (v_cubed - square * v) / (square * v))
    * (1 + (square - v * v) / (v * v)))  { v <> 0, v_cubed <> 0, square <> 0 };
error / (floor_part + cube_part)
    -> 1 + (error - (floor_part + cube_part)) / (floor_part + cube_part)
    { floor_part + cube_part <> 0 };

(|eR| * R + |eC| * -(v_n * v_n * v_n)) / error_n
    -> |eR| * (R / hi_n) * (hi_n / error_n)
    + |eC| * ((v_n * v_n * v_n) / v_cubed_n) * (-v_cubed_n / error_n)
    { hi_n <> 0, error_n <> 0, v_cubed_n <> 0 };
lo_n / error_n -> lR * (R / hi_n) * (hi_n / error_n)
    + lC * ((v_n * v_n * v_n) / v_cubed_n) * (v_cubed_n / error_n)
    { hi_n <> 0, error_n <> 0, v_cubed_n <> 0 };
R / hi_n -> 1 / (1 + eR - lR + (eC - lC) * ((v_n * v_n * v_n) / R))  { R <> 0, hi_n <> 0 };
hi_n / error_n -> 1 / ((error_n / (floor_part_n + cube_part_n))
    * (floor_part_n / hi_n + cube_part_n / hi_n))
    { hi_n <> 0, error_n <> 0, floor_part_n + cube_part_n <> 0 };
-v_cubed_n / error_n -> 1 / ((error_n / (floor_part_n + cube_part_n))
    * (floor_part_n / -v_cubed_n + cube_part_n / -v_cubed_n))
    { v_cubed_n <> 0, error_n <> 0, floor_part_n + cube_part_n <> 0 };
floor_part_n / hi_n -> ATAN_FLOOR_ERROR
    * (1 + (floor_part_n - ATAN_FLOOR_ERROR * hi_n) / (ATAN_FLOOR_ERROR * hi_n))  { hi_n <> 0 };
cube_part_n / -v_cubed_n -> ATAN_CORRECTION_ERROR
    * (1 + (cube_part_n + ATAN_CORRECTION_ERROR * v_cubed_n) / (ATAN_CORRECTION_ERROR * -v_cubed_n))
    { v_cubed_n <> 0 };
(v_n * v_n * v_n) / v_cubed_n -> 1 / ((1 + (v_cubed_n - square_n * v_n) / (square_n * v_n))
    * (1 + (square_n - v_n * v_n) / (v_n * v_n)))  { v_n <> 0, v_cubed_n <> 0, square_n <> 0 };
error_n / (floor_part_n + cube_part_n)
    -> 1 + (error_n - (floor_part_n + cube_part_n)) / (floor_part_n + cube_part_n)
    { floor_part_n + cube_part_n <> 0 };

|eR| * R / error_0 -> |eR| * (R / hi_0) * (hi_0 / error_0)
    { hi_0 <> 0, error_0 <> 0 };
lo_0 / error_0 -> lR * (R / hi_0) * (hi_0 / error_0)  { hi_0 <> 0, error_0 <> 0 };
R / hi_0 -> 1 / (1 + eR - lR)  { R <> 0, hi_0 <> 0 };
hi_0 / error_0 -> 1 / ((error_0 / (floor_part_0 + cube_part_0))
    * (floor_part_0 / hi_0 + cube_part_0 / hi_0))
    { hi_0 <> 0, error_0 <> 0, floor_part_0 + cube_part_0 <> 0 };
floor_part_0 / hi_0 -> ATAN_FLOOR_ERROR
    * (1 + (floor_part_0 - ATAN_FLOOR_ERROR * hi_0) / (ATAN_FLOOR_ERROR * hi_0))  { hi_0 <> 0 };
error_0 / (floor_part_0 + cube_part_0)
    -> 1 + (error_0 - (floor_part_0 + cube_part_0)) / (floor_part_0 + cube_part_0)
    { floor_part_0 + cube_part_0 <> 0 };
