// Decoding the datagrams buffered since the last frame and acting on their
// labels. Main thread only, once per frame before the frame's step.
#pragma once
#include <string>

// Drains the socket, then decodes and applies every full receive buffer in
// buffer order and empties it.
void NET_listen();

// Copies a received record of len_int bytes into dst of str_int bytes when the
// two are equal (returns 1); otherwise copies nothing, writes the reason to
// "Error.out" and returns 0.
int util_load_struct(const std::string& label, int len_int, int str_int, void* dst, const void* src);

// Lines of one kind (one reason for dropping a datagram, short datagrams,
// wrong record lengths, a peer's requests) about refused or odd datagrams
// written to "Error.out" while the link is open: a stranger can never write
// more of a kind, whatever it sends, nor silence the other kinds.
constexpr int NET_LOG_LINES_MAX = 200;

// One line about a peer's request that could not be met as asked, written to
// "Error.out" within the cap on lines about the link.
void NET_log_line(const std::string& line);
// The caps count the lines written since the link opened (once a run); the
// link's opening starts the counts again.
void NET_log_restart();
// Received data held values outside their fields' ranges, which were not
// applied: said once from the link's opening, however often a sender
// repeats itself.
void NET_log_data_refused(int set, int values);

// Datagrams refused since start-up: unknown sender, wrong length, a value out
// of range, a path outside the program's folders, or input not allowed.
extern int net_dropped;

// 1 while a received "MENU" command runs: the menu handler must not send the
// command on to its own peers then, or two copies listing each other would
// pass a special start back and forth for ever.
int NET_menu_is_relayed();
// The menu handler's send of a special start (menu code) to the instructor
// station (slot 17) and the external monitors (slots 9-13) in use; nothing
// while the command itself came from a peer.
void NET_send_menu(int code);
