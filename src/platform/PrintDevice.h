#pragma once
// The printer as the print command sees it: a dialog that chooses printer,
// copies and orientation; the chosen sheet and its text metrics, to lay a
// document out ahead of printing; and the printing of a finished recording.
// The Qt side puts a system printer (or a PDF file where the system has
// none) behind it; tests put a recording behind it.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RecordingSurface.h"
#include "platform/TextMetrics.h"

namespace orvane::platform {

enum class PageOrientation : int16_t { Portrait = 1, Landscape = 2 };

struct PrintSetup {
  int copies = 1;
  PageOrientation orientation = PageOrientation::Portrait;
};

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // The modal print dialog, opened with one copy. nullopt when cancelled.
  virtual std::optional<PrintSetup> AskSetup() = 0;

  // The chosen sheet in twips, the orientation applied. Positions on it are
  // measured from the top-left corner of its printable area.
  virtual double SheetWidth() const = 0;
  virtual double SheetHeight() const = 0;
  // The part of the sheet the printer reaches (the sheet less the margins
  // of the chosen paper and printer), in twips, from the same corner as
  // every position. A document that draws beyond it is fitted into it.
  virtual double PrintableWidth() const = 0;
  virtual double PrintableHeight() const = 0;
  // How texts measure on the chosen printer.
  virtual const TextMetrics& Metrics() const = 0;

  // Prints a finished document: the recording's primitives, a new sheet
  // wherever the recording started a page. False with `error` set (a text
  // for the user) when the device cannot be opened or the job fails.
  virtual bool PrintRecording(const RecordingSurface& document, std::string& error) = 0;
};

}  // namespace orvane::platform
