; Download addresses of element files; the file is stored in Kepler/
; under the name after the last "/" of its address.
https://celestrak.org/NORAD/elements/amateur.txt
https://www.amsat.org/tle/current/nasabare.txt
https://www.amsat.org/tle/current/nasa.all
