# The reduced argument of atan for 1 < a < 2^53 (atan_above_one in atan.cpp):
#     v = (1 - a c) / (a + c),  c = i / 512 the table point nearest 1/a (i = 0 from a = 1024 on),
# against the value it computes. The index comes from the rounded quotient 512 / a, so it can be
# one step off the nearest near a midpoint: |1/a - c| <= 2^-10 (1 + 2^-42) all the same. Proven
# here: a c's head and tail products are exact, the numerator 1 - a c is exact as a pair, and the
# quotient is within the budget of v, an absolute bound (atan(a) > pi/4 here).

#@-Eprecision=100
@rnd = float<ieee_64, ne>;

c = fixed<-9, ne>(c_);
a = rnd(a_);
a_head = float<43, -1074, zr>(a);
a_tail = a - a_head;
head_product = a_head * c;
h_hi = rnd(1 - head_product);
h_lo = (1 - head_product) - h_hi;
tail_product = a_tail * c;
n_hi = rnd(h_hi + rnd(h_lo - tail_product));
n_lo = (h_hi + rnd(h_lo - tail_product)) - n_hi;
N = n_hi + n_lo;
d_hi = rnd(a + c);
d_lo = (a + c) - d_hi;
D = d_hi + d_lo;

inverse = rnd(1 / d_hi);
first = rnd(n_hi * inverse);
back_hi = rnd(first * d_hi);
back_lo = first * d_hi - back_hi;
nb = rnd(n_hi - back_hi);
remainder = rnd(rnd(rnd(nb - back_lo) + n_lo) - rnd(first * d_lo));
Remainder = N - first * D;
correction = rnd(remainder * inverse);
v = first + correction;
V = (1 - a * c) / (a + c);

e_inverse = inverse * d_hi - 1;

{ c in [0, 1] /\ a in [1, 1b53] /\ (1 - a * c) / a in [-0x1.0000000001p-10, 0x1.0000000001p-10]
  -> rnd(a_head * c) - head_product in [0, 0] /\ rnd(a_tail * c) - tail_product in [0, 0]
     /\ N - (1 - a * c) in [0, 0]
     /\ |v - V| <= ATAN_REDUCTION_ABOVE_ONE_ERROR  # budget
}

N - (1 - a * c) -> rnd(h_lo - tail_product) - (h_lo - tail_product);
v - V -> (correction - remainder * inverse) + remainder * (inverse - 1 / d_hi)
    + (remainder - Remainder) / d_hi + Remainder * d_lo / (d_hi * D) + (N - (1 - a * c)) / D
    { d_hi <> 0, D <> 0, a + c <> 0 };
Remainder -> (n_hi - first * d_hi) + n_lo - first * d_lo;
nb - back_lo -> (nb - (n_hi - back_hi)) + (n_hi - first * d_hi);
n_hi - first * d_hi -> -n_hi * e_inverse - (first - n_hi * inverse) * d_hi;
remainder - Remainder -> (remainder - (rnd(rnd(nb - back_lo) + n_lo) - rnd(first * d_lo)))
    + (rnd(rnd(nb - back_lo) + n_lo) - (rnd(nb - back_lo) + n_lo)) + (rnd(nb - back_lo) - (nb - back_lo))
    - (rnd(first * d_lo) - first * d_lo) + (nb - (n_hi - back_hi));
e_inverse -> (inverse - 1 / d_hi) / (1 / d_hi)  { d_hi <> 0 };
|v - V| $ a in (1b1, 1b2, 1b3, 1b4, 1b5, 1b6, 1b7, 1b8, 1b9, 1b10, 1b11, 1b12, 1b13, 1b14, 1b15, 1b16, 1b17, 1b18, 1b19, 1b20, 1b21, 1b22, 1b23, 1b24, 1b25, 1b26, 1b27, 1b28, 1b29, 1b30, 1b31, 1b32, 1b33, 1b34, 1b35, 1b36, 1b37, 1b38, 1b39, 1b40, 1b41, 1b42, 1b43, 1b44, 1b45, 1b46, 1b47, 1b48, 1b49, 1b50, 1b51, 1b52);
