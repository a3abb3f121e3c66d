None,none
DDE,none
Qubra,trovask
EGIS,pelmira
Labjack,zorbalt
KCTTracker,quindar
