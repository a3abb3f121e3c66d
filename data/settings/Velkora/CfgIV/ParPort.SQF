; Parallel port base addresses in the order LPT1, LPT2, ... ($ = hexadecimal)
$378
$278
$3BC
