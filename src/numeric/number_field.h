#pragma once
// Conversion of the text of a number field: an optional sign, digits with an
// optional full stop and further digits (a lone "." is 0), an optional exponent
// (E or e, optional sign, at least one digit). Nothing else may stand in the text.
#include <string>
#include <string_view>

#include "platform/user_messages.h"

namespace sora {

struct NumberScan {
    double value = 0;  // 0 on failure
    int errorPos = 0;  // 0 when accepted, else the 1-based position where the text fails
};

// Pure conversion without trimming and without a message. A number beyond the
// stored range fails at the position after its last digit.
NumberScan ScanNumber(std::string_view text);

// Trims the field text in place (cut to 15 characters), converts it and returns
// the error position. An empty field reads as 0 silently; a text that is not a
// number shows the positioned "Falsche Eingabe!!!" warning and gives the value 0.
int ParseNumberField(std::string& text, double& value, UserMessages& messages);

}  // namespace sora
