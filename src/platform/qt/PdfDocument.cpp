#include "platform/qt/PdfDocument.h"

#include <QBuffer>
#include <QPdfWriter>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Replay.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {

bool WritePdfDocument(const RecordingSurface& document, const QPageLayout& layout, int resolution,
                      const std::string& path, std::string& reason) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    writer.setCreator("orvane");
    PrinterSurface surface(writer);
    if (!surface.Open()) {
      reason = "PDF document could not be started";
      return false;
    }
    ReplayRecording(document, surface);
    if (!surface.Close()) {
      reason = "PDF document could not be finished";
      return false;
    }
  }
  const QByteArray& pdf = bytes.data();
  return WriteWholeFile(path, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), reason);
}

}  // namespace orvane::platform
