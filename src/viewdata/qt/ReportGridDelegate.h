#pragma once
// Paints the cells of a report grid; the fixed header rows and label
// column keep their own colour when selected, as a grid's frame does.
//
// The style paints each cell's panel, selection and focus; the text is
// drawn where the style would draw it, from a layout kept per text, font
// and width. A grid that a collection rebuilds again and again shows the
// same few hundred numbers, and shaping them anew at every paint was most
// of the cost of showing a new table.
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>
#include <memory>

namespace orvane {

class ReportGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ReportGridDelegate(QObject* parent = nullptr);
  ~ReportGridDelegate() override;
  void SetFixed(int rows, int cols);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  struct LayoutKey {
    QString text;
    QFont font;
    int width = 0;
    int alignment = 0;
    bool operator==(const LayoutKey& o) const {
      return width == o.width && alignment == o.alignment && text == o.text && font == o.font;
    }
  };
  friend size_t qHash(const LayoutKey& key, size_t seed);
  struct LaidOut {
    QStaticText text;  // laid out and shaped once
    int height = 0;    // of the layout's bounding rectangle, rounded as the style rounds it
  };
  // The text laid out on one line of `width` pixels, as the style lays out
  // an item's text; kept for the next paint.
  const LaidOut& Layout(const LayoutKey& key, const QTextOption& option) const;

  int fixedRows_ = 0;
  int fixedCols_ = 0;
  mutable QHash<LayoutKey, std::shared_ptr<LaidOut>> layouts_;
};

}  // namespace orvane
