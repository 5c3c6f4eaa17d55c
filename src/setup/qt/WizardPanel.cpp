/*
 * Helpers that give a wizard page its common look: a sunken white panel holding word-wrapped
 * labels stacked from the top, and a right-aligned row of buttons, each at least 88 pixels wide.
 */
#include "setup/qt/WizardPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

QFrame* MakeWizardPanel(QWidget* parent, std::initializer_list<QLabel*> labels) {
  auto* panel = new QFrame(parent);
  panel->setObjectName("Picture1");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  // Without auto-fill, the palette's white window colour would not be painted behind the labels.
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(14);
  for (QLabel* l : labels) {
    // Each label is moved into the panel, whatever parent it was created with.
    l->setParent(panel);
    layout->addWidget(l);
  }
  // The trailing stretch keeps the labels at the top when the panel grows.
  layout->addStretch(1);
  return panel;
}

QLabel* MakeWizardLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // The leading stretch pushes every button to the right end of the row.
  row->addStretch(1);
  for (QPushButton* b : buttons) {
    b->setMinimumWidth(88);
    row->addWidget(b);
  }
  return row;
}

}  // namespace orvane
