Standard
