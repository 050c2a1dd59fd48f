// The serial cockpit console: yoke, rudder pedals with toe brakes, throttle
// quadrant, switch and radio panel and centre console on "COM1" or "COM2".
// The link opens, reads and writes the port; the input decoder turns the
// console's messages into controls and switches; the output builder sends
// the radio read-outs, lamps and gear lights the console shows. Nothing the
// console sends, and no state of the port, ends the program: a port that
// cannot be opened is named once in "Error.out" and the simulator runs on
// without it. Main thread only.
#pragma once

using uchar = unsigned char;

// Opens and sets up the port when any console unit is fitted and the port is
// not open yet; a failure leaves it closed with one line in "Error.out".
void init_hardware_out();
// Closes the port if it is open (the argument is not used).
void close_hardware_out(int closing);

// The once-a-frame service: on the 20-Hz pulse builds the output frame for
// the switch panel and centre console and sends what changed; then reads and
// decodes every waiting byte.
void update_hardware_out();

// Reads every waiting byte and offers each to the decoder as a message code,
// with the byte after it as operand (0 after the last).
void UTIL_cirrus_read();
// Sends the four-byte windows of the first num bytes of the output frame that
// differ from the last frame sent, without their 0xFF padding.
void UTIL_cirrus_send(int num);
// Appends one four-byte slot to the output frame at *num and advances *num by
// 4; a slot that would pass the end of the frame is refused with a line in
// "Error.out".
void UTIL_cirrus_build(int* num, uchar data1, uchar data2, uchar data3, uchar data4);

// Decodes one message code with its operand: flight controls, then the
// switch, radio and autopilot panel when it is fitted.
void UTIL_cirrus_bytes(uchar lodat, uchar hidat);
