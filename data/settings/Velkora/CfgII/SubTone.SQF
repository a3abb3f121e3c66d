; Sub-audible tones: name,tone Hz,Yaesu tone code,Kenwood tone number
; A second line of the same satellite right after the first gives its tone 2.
ISS (ZARYA),67.0,63,1
SO-50,67.0,63,1
SO-50,74.4,62,4
AO-91,67.0,63,1
PO-101,141.3,8,23
IO-86,88.5,14,9
