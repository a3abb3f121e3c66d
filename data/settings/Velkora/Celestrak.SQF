; Download addresses of element files; the file is stored in Kepler/
; under the name after the last "/" of its address, or, for an address that
; asks for GROUP=... and FORMAT=..., as that group's file of that format.
https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv
https://celestrak.org/NORAD/elements/amateur.txt
https://www.amsat.org/tle/current/nasabare.txt
https://www.amsat.org/tle/current/nasa.all
