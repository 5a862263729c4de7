/*
 * Reads an update file within the size limit of its kind, places it in a flash image and cuts that
 * into the page table, or returns a refusal with the text to show.
 */
#include "UpdateSource.h"

namespace vantrel::flash {

std::variant<PreparedUpdate, Refusal>
prepareUpdate(UpdateKind kind, const std::filesystem::path& file, const std::string& shownName) {
    const FileRead read = readUpdateFile(file, readLimit(kind));
    if (!read.error.empty())
        return Refusal{unreadableFileText(shownName, read.error)};
    const auto image = std::make_unique<FlashImage>();
    sflashrecord descriptor{};
    const Placement placed = kind == UpdateKind::Graphics
                                 ? placeGraphics(shownName, read, *image)
                                 : placeFirmware(shownName, read, *image, descriptor);
    if (const auto* refused = std::get_if<Refusal>(&placed))
        return *refused;
    // The table is still zeroed here; PrepareToFlash fills it below, past the last point where the
    // file can be refused.
    PreparedUpdate prepared{std::make_unique<tSendFlash>(), std::get<PageRange>(placed), {}};
    if (kind == UpdateKind::Graphics)
        prepared.notes = graphicsNotes(shownName, read);
    PrepareToFlash(*prepared.table, *image);
    return prepared;
}

} // namespace vantrel::flash
