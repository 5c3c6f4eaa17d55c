#pragma once
// The white panel that holds a wizard page's texts, and the row of buttons
// under it.
#include <QFrame>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace orvane {

// A framed white panel; its labels wrap.
QFrame* MakeWizardPanel(QWidget* parent, std::initializer_list<QLabel*> labels);
QLabel* MakeWizardLabel(const QString& text, QWidget* parent);
// The buttons right-aligned in one row.
QBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons);

}  // namespace orvane
