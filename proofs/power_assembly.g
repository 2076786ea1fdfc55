# The exponent of positive_power (power_core.h), t = y log x, and the error that the rounding
# test is given for x^y = exp(t).
#
# log x comes from log_core as a normalised pair lh + ll within LOG_ASSEMBLY_ERROR |log x|
# (log_assembly.g, and less where the table's reciprocal is 1); y as a normalised pair y_hi + y_lo (y_lo = 0 for pow(x, y), the exact
# remainder of k's two halves for pow(x, k)). t = multiply(log x, y_hi) with y_lo's term added:
# two_product gives t_hi and its exact remainder, and two roundings follow. positive_power
# calls exp_core only when y_hi lh, rounded, lies in [2^-60, 745.2] in magnitude, so no product
# comes near underflow; x != 1 gives |log x| >= 2^-54, and |y| < 2^64 there.
#
# exp_core returns exp(t) within EXP_ASSEMBLY_ERROR (exp_assembly.g). With u = t - T,
#     result / x^y - 1 = (1 + ee) exp(u) - 1,  exp(u) - 1 = u (1 + w), |w| <= 2^-60 for |u| < 2^-61,
# and the goal checks that this stays below EXP_CORE_ERROR + |t_hi| LOG_CORE_ERROR, the error
# the rounding test is given before its margin of 1.125.

#@-Eprecision=200
@rnd = float<ieee_64, ne>;

lh = rnd(LH);
ll = LH - lh;
y_hi = rnd(Y);
y_lo = Y - y_hi;
product = lh * y_hi;
t_hi = rnd(product);
t_lo = rnd(rnd((product - t_hi) + rnd(ll * y_hi)) + rnd(lh * y_lo));
T = Y * LX;
u = (t_hi + t_lo) - T;
allowance = EXP_CORE_ERROR + |t_hi| * LOG_CORE_ERROR;

{ |product| in [1b-61, 746] /\ |LH| in [1b-54, 745.2] /\ |LX| in [1b-55, 746] /\ |Y| in [1b-72, 1b64]
   /\ |(LH - LX) / LX| <= LOG_ASSEMBLY_ERROR /\ |ee| <= EXP_ASSEMBLY_ERROR /\ |w| <= 1b-60
  -> |t_lo / product| <= POWER_PRODUCT_TAIL  # budget
     /\ |u / product| <= 0x1.3cp-84  # budget
     /\ |(u * (1 + w) * (1 + ee) + ee) / allowance| <= POWER_ASSEMBLY_ERROR  # budget
}

t_lo / product -> (t_lo - ((product - t_hi) + ll * y_hi + lh * y_lo)) / product
    - (t_hi - product) / product + ll / lh + y_lo / y_hi  { product <> 0, lh <> 0, y_hi <> 0 };
ll * y_hi -> (ll / lh) * product  { lh <> 0 };
lh * y_lo -> (y_lo / y_hi) * product  { y_hi <> 0 };
ll / lh -> -((lh - LH) / LH) / (1 + (lh - LH) / LH)  { LH <> 0, lh <> 0 };
y_lo / y_hi -> -((y_hi - Y) / Y) / (1 + (y_hi - Y) / Y)  { Y <> 0, y_hi <> 0 };
u / product -> (t_lo - ((product - t_hi) + ll * y_hi + lh * y_lo)) / product - (ll / lh) * (y_lo / y_hi)
    + (T / product) * ((LH - LX) / LX)  { product <> 0, lh <> 0, y_hi <> 0, LX <> 0 };
T / product -> 1 / ((1 + (LH - LX) / LX) * (1 + (lh - LH) / LH) * (1 + (y_hi - Y) / Y))
    { LX <> 0, LH <> 0, Y <> 0, lh <> 0, y_hi <> 0 };
u * (1 + w) * (1 + ee) + ee -> (u / product) * (product / t_hi) * t_hi * (1 + w) * (1 + ee) + ee
    { product <> 0, t_hi <> 0 };
product / t_hi -> 1 / (1 + (t_hi - product) / product)  { product <> 0, t_hi <> 0 };
|t_lo / product| $ product in (-1b9, -1b8, -1b7, -1b6, -1b5, -1b4, -1b3, -1b2, -1b1, -1b0, -1b-1, -1b-2, -1b-3, -1b-4, -1b-5, -1b-6, -1b-7, -1b-8, -1b-9, -1b-10, -1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9, 1b-8, 1b-7, 1b-6, 1b-5, 1b-4, 1b-3, 1b-2, 1b-1, 1b0, 1b1, 1b2, 1b3, 1b4, 1b5, 1b6, 1b7, 1b8, 1b9);
|u / product| $ product in (-1b9, -1b8, -1b7, -1b6, -1b5, -1b4, -1b3, -1b2, -1b1, -1b0, -1b-1, -1b-2, -1b-3, -1b-4, -1b-5, -1b-6, -1b-7, -1b-8, -1b-9, -1b-10, -1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9, 1b-8, 1b-7, 1b-6, 1b-5, 1b-4, 1b-3, 1b-2, 1b-1, 1b0, 1b1, 1b2, 1b3, 1b4, 1b5, 1b6, 1b7, 1b8, 1b9);
|(u * (1 + w) * (1 + ee) + ee) / allowance| $ product in (-1b9, -1b8, -1b7, -1b6, -1b5, -1b4, -1b3, -1b2, -1b1, -1b0, -1b-1, -1b-2, -1b-3, -1b-4, -1b-5, -1b-6, -1b-7, -1b-8, -1b-9, -1b-10, -1b-11, -1b-12, -1b-13, -1b-14, -1b-15, -1b-16, -1b-17, -1b-18, -1b-19, -1b-20, -1b-21, -1b-22, -1b-23, -1b-24, -1b-25, -1b-26, -1b-27, -1b-28, -1b-29, -1b-30, -1b-31, -1b-32, -1b-33, -1b-34, -1b-35, -1b-36, -1b-37, -1b-38, -1b-39, -1b-40, -1b-41, -1b-42, -1b-43, -1b-44, -1b-45, -1b-46, -1b-47, -1b-48, -1b-49, -1b-50, -1b-51, -1b-52, -1b-53, -1b-54, -1b-55, -1b-56, -1b-57, -1b-58, -1b-59, -1b-60, 1b-60, 1b-59, 1b-58, 1b-57, 1b-56, 1b-55, 1b-54, 1b-53, 1b-52, 1b-51, 1b-50, 1b-49, 1b-48, 1b-47, 1b-46, 1b-45, 1b-44, 1b-43, 1b-42, 1b-41, 1b-40, 1b-39, 1b-38, 1b-37, 1b-36, 1b-35, 1b-34, 1b-33, 1b-32, 1b-31, 1b-30, 1b-29, 1b-28, 1b-27, 1b-26, 1b-25, 1b-24, 1b-23, 1b-22, 1b-21, 1b-20, 1b-19, 1b-18, 1b-17, 1b-16, 1b-15, 1b-14, 1b-13, 1b-12, 1b-11, 1b-10, 1b-9, 1b-8, 1b-7, 1b-6, 1b-5, 1b-4, 1b-3, 1b-2, 1b-1, 1b0, 1b1, 1b2, 1b3, 1b4, 1b5, 1b6, 1b7, 1b8, 1b9);
