port

6
6
0
0
-
