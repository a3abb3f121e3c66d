None,none
DDE,none
Qubra,trovask
EGIS,pelmira
Labjack,zorbalt
KCTTracker,quindar
Hamlib (network),hamlib://localhost:4533
