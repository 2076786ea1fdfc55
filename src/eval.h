#pragma once

#include <cstdio>

// sumwright-eval: evaluates the expressions given as arguments, or each line of `in`, and writes
// one line per expression to `out`: its result, or "Error: " and the reason, as the calculator's
// result line would show it. Returns the exit status: 0 when every expression evaluated, 1 when
// any failed, 2 for a usage error (reported on `err`).
int run_eval(int argc, const char* const argv[], std::FILE* in, std::FILE* out, std::FILE* err);
