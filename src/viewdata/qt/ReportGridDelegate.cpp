#include "viewdata/qt/ReportGridDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace orvane {

namespace {

// Enough for the texts of several tables; beyond it the layouts start over.
constexpr qsizetype kMaxLayouts = 8192;

}  // namespace

size_t qHash(const ReportGridDelegate::LayoutKey& key, size_t seed) {
  return qHashMulti(seed, key.text, key.font, key.width, key.alignment);
}

ReportGridDelegate::ReportGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ReportGridDelegate::~ReportGridDelegate() = default;

void ReportGridDelegate::SetFixed(int rows, int cols) {
  fixedRows_ = rows;
  fixedCols_ = cols;
}

void ReportGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.row() < fixedRows_ || index.column() < fixedCols_) {
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
}

const ReportGridDelegate::LaidOut& ReportGridDelegate::Layout(const LayoutKey& key, const QTextOption& option) const {
  if (auto found = layouts_.constFind(key); found != layouts_.constEnd()) return **found;
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  auto laid = std::make_shared<LaidOut>();
  QTextLayout layout(key.text, key.font);
  layout.setTextOption(option);
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(key.width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  laid->height = layout.boundingRect().size().toSize().height();
  laid->text.setText(key.text);
  laid->text.setTextFormat(Qt::PlainText);
  laid->text.setTextOption(option);
  laid->text.setTextWidth(key.width);
  laid->text.prepare(QTransform(), key.font);
  return **layouts_.insert(key, std::move(laid));
}

// What the style does for an item without icon or check box, its text
// drawn from a kept layout: the style paints the panel (background,
// selection), then the text goes on one line inside the focus frame's
// margin, aligned in the cell as the style aligns it.
void ReportGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (opt.state & QStyle::State_HasFocus) {
    // The focus frame is fitted to the text: the one current cell is
    // painted by the style alone.
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QString text = opt.text;
  opt.text.clear();
  opt.features &= ~QStyleOptionViewItem::HasDisplay;
  // A plain cell (no colour, not selected) has no panel to paint.
  const bool plain = !(opt.state & QStyle::State_Selected) && opt.backgroundBrush.style() == Qt::NoBrush &&
                     !(opt.features & QStyleOptionViewItem::Alternate);
  if (!plain) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  if (!text.isEmpty()) {
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    const LaidOut& laid =
        Layout(LayoutKey{text, opt.font, textRect.width(), static_cast<int>(textOption.alignment())}, textOption);
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 QSize(textRect.width(), laid.height), textRect);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawStaticText(QPointF(textRect.x(), layoutRect.top()), laid.text);
    painter->restore();
  }
}

}  // namespace orvane
