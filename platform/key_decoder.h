// What a terminal sends for a key, turned into a Key: UTF-8 characters (as
// CP866 bytes), control bytes, and the escape sequences of xterm, tmux,
// rxvt and the Linux console for the function, cursor and editing keys and
// the keypad in application mode.
#pragma once

#include <cstddef>
#include <string_view>

#include "keys.h"

namespace lum {

struct DecodedKey {
  enum Status {
    Done,      // `key` is the key of the first `length` bytes
    Skip,      // the first `length` bytes make no key (a letter outside CP866, a stray byte)
    NeedMore,  // the bytes are the start of a sequence that has not ended yet
  } status = NeedMore;
  Key key;
  std::size_t length = 0;
};

// Decodes the first key of `bytes` (not empty). `moreMayCome` says whether
// the terminal may still be sending the rest of a sequence; when it is
// false (the escape delay has passed) a sequence cut short is taken as far
// as it goes: a lone ESC is the Esc key. An ESC that does not begin a
// sequence (ESC ESC, ESC and a letter) is the Esc key by itself, so that
// Esc typed quickly before another key leaves that key whole.
DecodedKey decodeKey(std::string_view bytes, bool moreMayCome);

}  // namespace lum
