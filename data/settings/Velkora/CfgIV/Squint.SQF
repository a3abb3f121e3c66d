; Squint: name,v (antennas point at the earth's centre)
;      or name,mode,ALON,ALAT with mode - (none), now or a date DDMMYYYY
ISS (ZARYA),v
