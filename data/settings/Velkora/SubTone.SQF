; Sub-audible tones: name,tone Hz,Yaesu tone code (FT-847),Kenwood tone number,FT-736R tone code
; The FT-736R code may be left out; the FT-847 code then serves it too.
; A second line of the same satellite right after the first gives its tone 2.
ISS (ZARYA),67.0,63,1,62
SO-50,67.0,63,1,62
SO-50,74.4,62,3,27
AO-91,67.0,63,1,62
PO-101,141.3,8,22,46
IO-86,88.5,14,8,58
