/Velkora/
0
