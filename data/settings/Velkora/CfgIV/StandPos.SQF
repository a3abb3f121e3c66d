; Standard directions: name,azimuth in whole degrees
North,0
East,90
South,180
West,270
