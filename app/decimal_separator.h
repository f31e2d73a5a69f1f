#pragma once

namespace orvelis {

// The first character of the system's regional decimal symbol; "." when it cannot be read.
char32_t RegionalDecimalSeparator();

} // namespace orvelis
