; Programs of the menu "Programs": one program path a line, without extension
