KCT/quindar
