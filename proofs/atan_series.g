# The rounding errors of atan_series_correction (atan_core.h), relative to |v|^3: what it
# returns against C(v) = v^3 (ATAN_C3 + v^2 (ATAN_C5 + v^2 (ATAN_C7 + v^2 ATAN_C9))), the
# polynomial of atan_polynomial.sollya less its first term.
#
# v is the high part of the reduced argument, |v| <= 2^-10 (1 + 2^-40). Where it is not 0 (which
# gives 0 exactly) it is at least the smallest of atan_reduced_argument.g's floors,
# ATAN_ABOVE_ONE_FLOOR, or 2^-27 (atan_assembly_index_zero.g); so v^3 stays far above the
# underflow threshold.

@rnd = float<ieee_64, ne>;

v = rnd(v_);
s = rnd(v * v);
vs = rnd(v * s);
h rnd= ATAN_C3 + s * (ATAN_C5 + s * (ATAN_C7 + s * ATAN_C9));
correction = rnd(vs * h);

S = v * v;
H = ATAN_C3 + S * (ATAN_C5 + S * (ATAN_C7 + S * ATAN_C9));
C = (v * S) * H;

{ v in [-0x1.0000000001p-10, 0x1.0000000001p-10] /\ |v| >= ATAN_ABOVE_ONE_FLOOR
  -> |(correction - C) / (v * v * v)| <= ATAN_SERIES_ERROR  # budget
}

(correction - C) / (v * v * v) -> ((correction - vs * h) / (vs * h)) * (vs / (v * v * v)) * h
    + ((vs - v * S) / (v * v * v)) * h + (h - H)  { v <> 0, vs * h <> 0 };
vs / (v * v * v) -> 1 + (vs - v * S) / (v * v * v)  { v <> 0 };
(vs - v * S) / (v * v * v) -> ((vs - v * s) / (v * s)) * (s / S) + (s - S) / S  { v <> 0, s <> 0 };
s / S -> 1 + (s - S) / S  { v <> 0 };
|(correction - C) / (v * v * v)| $ v in (-1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, -1b-61, -1b-62, -1b-63, -1b-64, -1b-65, -1b-66, -1b-67, -1b-68, -1b-69, -1b-70, -1b-71, -1b-72, -1b-73, -1b-74, -1b-75, -1b-76, -1b-77, -1b-78, -1b-79, -1b-80, -1b-81, -1b-82, -1b-83, -1b-84, -1b-85, -1b-86, -1b-87, -1b-88, -1b-89, -1b-90, -1b-91, -1b-92, -1b-93, -1b-94, -1b-95, -1b-96, -1b-97, -1b-98, -1b-99, -1b-100, -1b-101, -1b-102, -1b-103, -1b-104, -1b-105, -1b-106, -1b-107, -1b-108, -1b-109, -1b-110, -1b-111, -1b-112, -1b-113, -1b-114, -1b-115, 1b-115, 1b-114, 1b-113, 1b-112, 1b-111, 1b-110, 1b-109, 1b-108, 1b-107, 1b-106, 1b-105, 1b-104, 1b-103, 1b-102, 1b-101, 1b-100, 1b-99, 1b-98, 1b-97, 1b-96, 1b-95, 1b-94, 1b-93, 1b-92, 1b-91, 1b-90, 1b-89, 1b-88, 1b-87, 1b-86, 1b-85, 1b-84, 1b-83, 1b-82, 1b-81, 1b-80, 1b-79, 1b-78, 1b-77, 1b-76, 1b-75, 1b-74, 1b-73, 1b-72, 1b-71, 1b-70, 1b-69, 1b-68, 1b-67, 1b-66, 1b-65, 1b-64, 1b-63, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11);
