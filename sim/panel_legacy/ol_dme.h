// The legacy DME heads' readout texts.
#pragma once

struct OLD_dme_readout {
  char frq[500] = {}, dis[500] = {}, spd[500] = {}, tim[500] = {};
};
// The four texts of receiver slot w: the DME receiver's frequency (always
// slot 5) as 108.05, the distance held to 0..999.9 and cut to tenths as
// 012.3, speed and time cut to whole units with three digits at least;
// dashes in place of distance, speed and time without a DME on slot w.
void OLD_dme_texts(int w, OLD_dme_readout* out);
