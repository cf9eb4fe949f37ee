// replaced by the game file routines
