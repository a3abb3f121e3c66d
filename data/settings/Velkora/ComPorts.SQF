; Serial ports: which device each COM port number of the radio, rotor and
; server setups stands for. One port a line: the number, a comma, the device.
; A number that is not listed is a built-in serial port: COM1 is /dev/ttyS0,
; COM2 is /dev/ttyS1, and so on.
;
; USB serial adapters (CAT cables, rotor interfaces) get the numbers below.
; Their names follow the order in which they were plugged in; to tie a number
; to one adapter for good, use its name under /dev/serial/by-id/, e.g.
;   5,/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0
; Your user needs access to the devices (on Debian: the group dialout).
5,/dev/ttyUSB0
6,/dev/ttyUSB1
7,/dev/ttyUSB2
8,/dev/ttyUSB3
9,/dev/ttyACM0
10,/dev/ttyACM1
