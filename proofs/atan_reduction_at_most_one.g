# The reduced argument of atan for 2^-10 <= a <= 1 (atan_at_most_one in atan.cpp, i >= 1):
#     v = (a - c) / (1 + a c),  c = i / 512 the table point nearest a, so |a - c| <= 2^-10,
# against the value it computes. Proven here: a c and the tail's product are exact (a's head
# keeps 43 bits, c at most 9), so is a - c (Sterbenz), and so is the denominator's low part;
# the quotient, one reciprocal corrected by the exact remainder of the first quotient, is within
# the budget of v. Where a = c, v = 0 exactly; otherwise |a - c| >= ulp(a) >= 2^-62 (both shown
# by atan_reduced_argument.g).

#@-Eprecision=100
@rnd = float<ieee_64, ne>;

c = fixed<-9, ne>(c_);
a = rnd(a_);
a_head = float<43, -1074, zr>(a);
a_tail = a - a_head;
head_product = a_head * c;
head_hi = rnd(1 + head_product);
head_lo = 1 + head_product - head_hi;
tail_product = a_tail * c;
d_lo_sum = rnd(head_lo + tail_product);
d_hi = rnd(head_hi + d_lo_sum);
d_lo = head_hi + d_lo_sum - d_hi;
D = d_hi + d_lo;

n = a - c;
inverse = rnd(1 / d_hi);
first = rnd(n * inverse);
back_hi = rnd(first * d_hi);
back_lo = first * d_hi - back_hi;
nb = rnd(n - back_hi);
remainder = rnd(rnd(nb - back_lo) - rnd(first * d_lo));
Remainder = n - first * D;
correction = rnd(remainder * inverse);
v = first + correction;
V = n / (1 + a * c);

e_inverse = inverse * d_hi - 1;
e_first = (first - n * inverse) / (n * inverse);
e_back = (back_hi - first * d_hi) / (first * d_hi);

{ c in [1b-9, 1] /\ a in [1b-10, 1] /\ a - c in [-1b-10, 1b-10] /\ |a - c| >= 1b-62
  -> rnd(a_head * c) - head_product in [0, 0] /\ rnd(a_tail * c) - tail_product in [0, 0]
     /\ rnd(a - c) - n in [0, 0] /\ D - (1 + a * c) in [0, 0]
     /\ |(v - V) / V| <= ATAN_REDUCTION_AT_MOST_ONE_ERROR  # budget
}

D - (1 + a * c) -> d_lo_sum - (head_lo + tail_product);
e_inverse -> (inverse - 1 / d_hi) / (1 / d_hi)  { d_hi <> 0 };
(nb - back_lo) / n -> (nb - (n - back_hi)) / n + (n - back_hi) / n - back_lo / n  { n <> 0 };
(n - back_hi) / n -> back_lo / n - (e_inverse + e_first + e_inverse * e_first)  { n <> 0 };
back_lo / n -> -e_back * (1 + e_inverse) * (1 + e_first)
    { n <> 0, inverse <> 0, first <> 0, d_hi <> 0 };
Remainder / n -> (nb - back_lo) / n - (nb - (n - back_hi)) / n - (first / n) * d_lo  { n <> 0 };
first / n -> inverse * (1 + e_first)  { n <> 0, inverse <> 0 };
(remainder - Remainder) / n -> (remainder - (rnd(nb - back_lo) - rnd(first * d_lo))) / n
    + (rnd(nb - back_lo) - (nb - back_lo)) / n - (rnd(first * d_lo) - first * d_lo) / n
    + (nb - (n - back_hi)) / n  { n <> 0 };
remainder ~ Remainder;
(v - V) / V -> ((correction - remainder * inverse) / n + (remainder / n) * (inverse - 1 / d_hi)
    + ((remainder - Remainder) / n) / d_hi + (Remainder / n) * d_lo / (d_hi * D)) * (1 + a * c)
    + ((1 + a * c) - D) / D  { n <> 0, V <> 0, D <> 0, d_hi <> 0 };
|(v - V) / V| $ n in (-1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, -1b-61, -1b-62, 1b-62, 1b-61, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11);
