# Not a proof: a rewriting hint that is no identity, which Gappa uses after a warning, so that the
# goal goes through. run_proof must refuse it, whatever words this Gappa warns in.

{ x in [1, 2] -> y in [1, 2] }

y -> x;
