/*
 * Registers how the wizard builds its ID-writing page: each request makes a fresh wizard-mode
 * frmIDWrite whose buttons move to the neighbouring pages or end the wizard.
 */
#include "maint/qt/IdWritePage.h"

#include "maint/qt/frmIDWrite.h"
#include "setup/qt/SetupWindows.h"

namespace orvane {

void RegisterIdWritePage(SetupWindows& windows, Collector* collector, platform::DesktopEvents* desktop,
                         std::function<void(int)> onHelp) {
  windows.SetPageFactory(WizardPage::IdWrite, [collector, desktop, onHelp](SetupWindows& chain) -> QWidget* {
    auto* page = new frmIDWrite(collector, true, desktop);
    // The chain is captured by reference, so it must outlive every page it builds.
    page->onPrev = [&chain] { chain.ShowPage(WizardPage::PluvetList); };
    page->onNext = [&chain] { chain.ShowPage(WizardPage::RouteList); };
    page->onWizardEnded = [&chain] { chain.EndWizard(); };
    page->onHelp = onHelp;
    return page;
  });
}

}  // namespace orvane
