#pragma once
// Whether a wizard's page chain runs. The pages and the editors they open
// read it to behave as wizard pages; the main window shows no context menu
// while it is set. Cleared at start-up, set by the first page of either
// wizard (or the menu entry that starts one), cleared by every end.
namespace orvane {

extern bool WizardMode;

}  // namespace orvane
