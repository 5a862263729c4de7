/*
 * Draws the text at display size first, then enlarges the finished picture.
 */
#include "Preview.h"

#include "Raster.h"
#include "StaticText.h"

namespace vantrel::cli {

QImage previewPicture(const StaticTextFields& fields, const std::u16string& text) {
    const QImage display = raster::textRaster(
        QString::fromStdU16String(shownText(text)), QPoint(fields.x, fields.y), fields.font,
        raster::colourOf(fields.color), raster::colourOf(fields.colorBack));
    // FastTransformation takes the nearest pixel instead of blending, so a whole-number factor
    // keeps hard edges.
    return display.scaled(display.size() * cPreviewScale, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

} // namespace vantrel::cli
