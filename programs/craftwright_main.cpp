// The process entry of the program; its start-up and loop are WinMain's.
#include "Hl_MNW.h"

int main() { return WinMain(); }
