#include "FontConfigurationAhead.h"

namespace vantrel {

// Qt reads no font configuration of fontconfig's here: nothing to read ahead.
FontConfigurationAhead::FontConfigurationAhead() = default;

FontConfigurationAhead::~FontConfigurationAhead() = default;

void FontConfigurationAhead::wait() {}

} // namespace vantrel
