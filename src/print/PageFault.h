#pragma once
// A page that cannot be drawn as its data stand (arrays of another length
// than the view shows, a table that would never end). It ends the page
// where it is met; RenderPage reports it and the print command abandons
// the job, so nothing of the page reaches the printer.
#include <stdexcept>

namespace orvane {

class PageFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvane
