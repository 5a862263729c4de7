// The static text as the controller will show it, magnified as the Flasher's preview shows it: the
// same drawing (content's shownText, the raster's text picture), each display pixel a square.
#pragma once

#include "Build.h"

#include <QImage>

#include <string>

namespace vantrel::cli {

QImage previewPicture(const StaticTextFields& fields, const std::u16string& text);

} // namespace vantrel::cli
