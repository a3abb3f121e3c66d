Yaesu
