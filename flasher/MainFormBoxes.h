// The colour and font lists both text sheets share, filled in one place so they cannot differ.
#pragma once

#include <QComboBox>

#include <cstdint>

namespace vantrel {

// The entry an editable box's text names, or -1 when the typed text names none.
int chosenEntry(const QComboBox* box);

// "Czarny" and "Czerwony", each with its swatch; `chosen` is a colour code.
void fillColourBox(QComboBox* box, std::uint32_t chosen);
// The sixteen fonts of the controller, the first chosen.
void fillFontBox(QComboBox* box);
// The box's own screen colour, shown as its background.
void showColour(QComboBox* box, const QColor& colour);

} // namespace vantrel
