Kepler/amateur.txt











