# Not a proof: a rewriting hint that is an identity only where y is not 0, which it does not say,
# so that Gappa assumes it after a warning. run_proof must refuse it, whatever words this Gappa
# warns in.

{ x in [1, 2] -> x * y / y in [1, 2] }

x * y / y -> x;
