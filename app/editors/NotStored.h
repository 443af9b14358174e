#pragma once
#include <string>
#include <string_view>

namespace editors {

// Tells the user that the box captioned `caption` holds `text`, which is no value it takes, and
// that nothing was stored: the editors' one answer to such a text.
void TellNotStored(const std::string& caption, std::string_view text);

// Tells the user that the forward box (captioned `forwardCaption`, holding `forward`) does not
// lie below its reverse partner, and that nothing was stored.
void TellNotInOrder(const std::string& forwardCaption, std::string_view forward,
                    const std::string& reverseCaption, std::string_view reverse);

}  // namespace editors
