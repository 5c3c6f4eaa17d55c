#pragma once
// A finished document as a PDF file. The PDF writer does not report a
// failed write (a full disk leaves a cut, unreadable file), so the file is
// made in memory first and then written to its path whole, every byte
// checked; a file that could not be written whole is not left behind, and
// the file it was to replace stays as it was.
#include <QPageLayout>
#include <string>

#include "platform/FileSystem.h"
#include "platform/RecordingSurface.h"

namespace orvane::platform {

// The recording's primitives on sheets of `layout` at `resolution` device
// pixels to the inch, a new sheet wherever the recording started a page,
// written to `path`. False with why, in the operator's words, when the
// document cannot be made or the file not written whole.
bool WritePdfDocument(const RecordingSurface& document, const QPageLayout& layout, int resolution,
                      const std::string& path, WriteFailure& failure);

}  // namespace orvane::platform
