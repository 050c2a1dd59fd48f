// The instructions window (window 21): five tabs of help, each page four
// paragraphs of the language file.
#pragma once

constexpr int WIN_INSTRUCTIONS = 21;

// One frame of the window while it is the top window.
void manage_ins();
// The first of the four texts the page of tab shows.
int INS_first_text(int tab);
