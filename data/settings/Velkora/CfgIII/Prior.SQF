; Priority of the automatic selection, highest first: name,number
ISS (ZARYA),0
SO-50,0
AO-73,0
AO-91,0
PO-101,0
RS-44,0
OSCAR 7 (AO-7),0
