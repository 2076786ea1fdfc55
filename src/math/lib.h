#pragma once

#include "double_evaluation.h"
#include "evaluation_error.h"

// The calculator's math on IEEE doubles. Every function is stateless and reentrant; the results are
// fixed to the last bit by the steps each one takes, so none of them may be swapped for the C
// library's counterpart.
//
// The results hold in the floating-point environment a program starts in: rounding to nearest,
// ties to even, and every double operation rounded to double, with no excess precision and no
// multiply-add fused by the compiler (the build sees to these two). The library never changes
// the rounding mode and never checks it. Under another mode the steps below round differently,
// and the fast paths of the correctly rounded power, logarithm and arctangent, whose error-free
// transformations and proofs assume rounding to nearest, can return a neighbouring double while
// believing it correct; the results are then not the calculator's.
namespace lib {

double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
double divide(double a, double b);

// Floored remainder: the result takes the sign of the divisor.
double modulo(double a, double b);

// Whole exponents by repeated squaring; finite non-whole ones by the correctly rounded power.
double exponentiation(double x, double n);
// x tetrated to height n, the tower built from the top down.
double tetracion(double x, double n);
double factorial(double n);
// The root of index n of a; a negative radicand with an odd or non-whole index gives a negative
// root.
double nth_root(double a, double n);

// The trigonometric functions take radians. Sine and cosine are rounded to 6 decimal places.
double sinus(double x);
double cosinus(double x);
double tangens(double x);
double cotanges(double x);

double e_fun();
double pi_fun();

double ln(double x);
// The logarithm of num to base, rounded to 8 decimal places.
double log(double base, double num);

} // namespace lib
