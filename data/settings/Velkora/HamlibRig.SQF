localhost:4532
