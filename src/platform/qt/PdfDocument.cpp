/*
 * Renders the recording through a PrinterSurface onto a PDF writer that writes into a memory
 * buffer. Only then are the bytes handed whole to WriteWholeFile. If the surface fails to open or
 * close, nothing is written to the path.
 */
#include "platform/qt/PdfDocument.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Replay.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {

bool WritePdfDocument(const RecordingSurface& document, const QPageLayout& layout, int resolution,
                      const std::string& path, WriteFailure& failure) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    writer.setCreator("orvane");
    PrinterSurface surface(writer);
    if (!surface.Open()) {
      failure = {"PDFを作成できません", ""};
      return false;
    }
    ReplayRecording(document, surface);
    if (!surface.Close()) {
      failure = {"PDFを作成できません", ""};
      return false;
    }
  }
  const QByteArray& pdf = bytes.data();
  return WriteWholeFile(path, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), failure);
}

}  // namespace orvane::platform
