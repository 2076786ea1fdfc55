#include "eval.h"

int main(int argc, char* argv[]) {
    return run_eval(argc, argv, stdin, stdout, stderr);
}
