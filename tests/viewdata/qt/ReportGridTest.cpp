#include "viewdata/qt/ReportGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>
#include <cstdlib>
#include <set>
#include <utility>

#include "../ReportTableTestBase.h"
#include "ImageChecks.h"
#include "viewdata/ReportTables.h"
#include "viewdata/qt/ReportGridDelegate.h"
#include "viewdata/qt/ReportGridModel.h"

namespace orvane {
namespace {

using test::kGroup;
using test::kStation;

// Three rows and columns without fixed parts.
ReportTable SmallTable() {
  ReportTable t = EmptyReportTable(3, 3);
  t.fixedRows = 0;
  t.fixedCols = 0;
  PlaceTableText(t, "要素\t気温\t湿度\r1時\t 20.0\t\r2時\t-\t 65.0\r");
  t.columnWidthsTwips = {900, 1200, 1200};
  PaintCells(t, 0, 0, 0, 2, kHeaderBlue);
  return t;
}

// A table taller than the grid: 60 rows of one column.
ReportTable TallTable() {
  ReportTable t = EmptyReportTable(60, 2);
  std::string text;
  for (int r = 0; r < 60; ++r) text += std::to_string(r) + "\tv" + std::to_string(r) + "\r";
  PlaceTableText(t, text);
  t.columnWidthsTwips = {900, 1200};
  return t;
}

class ReportGridTest : public ::testing::Test {
 protected:
  void SetUp() override { QApplication::clipboard()->setText("before"); }

  void Show(const ReportTable& table, QSize size = {}) {
    grid_.SetTable(table);
    grid_.resize(size.isValid() ? size : grid_.FullTableSize());
    grid_.show();
    QApplication::processEvents();
  }
  // The centre of a cell in the grid's coordinates.
  QPoint CellCentre(int row, int col) { return grid_.CellRect(row, col).center(); }
  // A mouse event at a point of the grid, to the view part that shows it;
  // moves and the release go to the part that took the press.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    if (type == QEvent::MouseButtonPress) pressed_ = grid_.childAt(at);
    QWidget* target = pressed_ ? pressed_ : grid_.childAt(at);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(&grid_, at);
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    if (type == QEvent::MouseButtonRelease) pressed_ = nullptr;
  }
  void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = CellCentre(row, col);
    Mouse(QEvent::MouseButtonPress, at, button, button);
    Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  void Drag(int row0, int col0, int row1, int col1) {
    Mouse(QEvent::MouseButtonPress, CellCentre(row0, col0), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, CellCentre(row1, col1), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, CellCentre(row1, col1), Qt::LeftButton, Qt::NoButton);
  }
  void Key(int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QApplication::sendEvent(&grid_, &press);
  }
  void Wheel(int delta) {
    const QPoint at = grid_.viewport()->rect().center();
    QWheelEvent e(QPointF(at), QPointF(grid_.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid_.viewport(), &e);
  }
  static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

  ReportGrid grid_;
  QWidget* pressed_ = nullptr;
};

TEST_F(ReportGridTest, ShowsTheCellsAndColours) {
  Show(SmallTable());
  const QAbstractItemModel* m = grid_.model();
  EXPECT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->columnCount(), 3);
  EXPECT_EQ(m->index(1, 1).data().toString().toStdString(), " 20.0");
  EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(230, 230, 255));
  EXPECT_FALSE(m->index(1, 2).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(grid_.columnWidth(1), 2 * grid_.columnWidth(0) * 1200 / 1800);
}

TEST_F(ReportGridTest, LeftClickCopiesTheClickedCell) {
  Show(SmallTable());
  Click(1, 1);
  EXPECT_EQ(Clipboard(), " 20.0");
  Click(1, 2);
  EXPECT_EQ(Clipboard(), "");  // an empty cell leaves an empty text
}

TEST_F(ReportGridTest, DragCopiesTheRectangle) {
  Show(SmallTable());
  Drag(2, 2, 1, 0);
  EXPECT_EQ(Clipboard(), "1時\t 20.0\t\r\n2時\t-\t 65.0");
}

TEST_F(ReportGridTest, CtrlASelectsAndCtrlCCopiesTheWholeTable) {
  Show(SmallTable());
  Click(2, 1);
  Key(Qt::Key_A, "\x01");
  EXPECT_EQ(Clipboard(), "-");  // selecting alone copies nothing
  EXPECT_EQ(grid_.SelectionText(), "要素\t気温\t湿度\r1時\t 20.0\t\r2時\t-\t 65.0");
  Key(Qt::Key_C, "\x03");
  EXPECT_EQ(Clipboard(), "要素\t気温\t湿度\r\n1時\t 20.0\t\r\n2時\t-\t 65.0");
}

TEST_F(ReportGridTest, RightClickLeavesSelectionAndClipboard) {
  Show(SmallTable());
  Drag(0, 0, 1, 1);
  QApplication::clipboard()->setText("kept");
  int menus = 0;
  QObject::connect(&grid_, &ReportGrid::contextMenuRequested, [&menus](const QPoint&) { ++menus; });
  Click(2, 2, Qt::RightButton);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Clipboard(), "kept");
  EXPECT_EQ(grid_.SelectionText(), "要素\t気温\r1時\t 20.0");
}

TEST_F(ReportGridTest, OneWheelNotchScrollsOneRow) {
  Show(TallTable(), QSize(200, 200));
  QScrollBar* bar = grid_.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 3);
  Wheel(-120);
  EXPECT_EQ(bar->value(), 1);
  Wheel(-120);
  Wheel(-120);
  EXPECT_EQ(bar->value(), 3);
  Wheel(120);
  EXPECT_EQ(bar->value(), 2);
  Wheel(-60);  // half a notch of a fine wheel waits for the other half
  EXPECT_EQ(bar->value(), 2);
  Wheel(-60);
  EXPECT_EQ(bar->value(), 3);
}

TEST_F(ReportGridTest, WheelOverAFullyShownTableDoesNothing) {
  Show(SmallTable());
  Wheel(-120);
  EXPECT_EQ(grid_.verticalScrollBar()->value(), 0);
}

TEST_F(ReportGridTest, SelectedHeaderCellsKeepTheirColour) {
  ReportTable t = SmallTable();
  t.fixedRows = 1;
  t.fixedCols = 1;
  Show(t);
  grid_.setFocus();
  grid_.SelectWholeGrid();
  QApplication::processEvents();
  const QImage image = grid_.grab().toImage();
  auto cornerOf = [&](int row, int col) { return image.pixelColor(grid_.CellRect(row, col).topLeft() + QPoint(3, 3)); };
  EXPECT_EQ(cornerOf(0, 1), QColor(230, 230, 255));
  EXPECT_EQ(cornerOf(1, 1), grid_.palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(ReportGridTest, FixedRowsAndLabelsStayWhileTheBodyScrolls) {
  ReportTable t = TallTable();
  t.fixedRows = 1;
  t.fixedCols = 1;
  Show(t, QSize(200, 200));
  const QRect caption = grid_.CellRect(0, 1);
  const QRect label = grid_.CellRect(5, 0);
  ASSERT_FALSE(caption.isEmpty());
  for (int i = 0; i < 4; ++i) Wheel(-120);
  EXPECT_EQ(grid_.verticalScrollBar()->value(), 4);
  EXPECT_EQ(grid_.CellRect(0, 1), caption);            // the header row did not move
  EXPECT_TRUE(grid_.CellRect(1, 1).isEmpty());         // the first body rows went out of sight
  EXPECT_EQ(grid_.CellRect(9, 0).top(), label.top());  // labels follow the body
  EXPECT_EQ(grid_.CellRect(9, 1).top(), label.top());
  Click(0, 1);
  EXPECT_EQ(Clipboard(), "v0");
  Click(9, 0);
  EXPECT_EQ(Clipboard(), "9");
  Click(9, 1);
  EXPECT_EQ(Clipboard(), "v9");
  Wheel(-120);  // the wheel over a frozen part scrolls the body as well
  EXPECT_EQ(grid_.verticalScrollBar()->value(), 5);
  Key(Qt::Key_A, "\x01");
  Key(Qt::Key_C, "\x03");
  EXPECT_EQ(Clipboard().substr(0, 12), "0\tv0\r\n1\tv1\r\n");
}

TEST_F(ReportGridTest, MergedCellsShowAsOneAndGoWithTheNextTable) {
  ReportTable t = SmallTable();
  t.fixedRows = 1;
  t.fixedCols = 1;
  PlaceTableText(t, "要素\t気温\t気温\r");
  t.spans = {{0, 1, 1, 2}};
  Show(t);
  const int oneCell = grid_.CellRect(1, 1).width();
  EXPECT_EQ(grid_.CellRect(0, 1).width(), oneCell + grid_.columnWidth(2));
  Click(0, 1);  // the click takes the merged cell whole
  EXPECT_EQ(Clipboard(), "気温\t気温");
  Show(SmallTable());
  EXPECT_EQ(grid_.CellRect(0, 1).width(), oneCell);
}

TEST_F(ReportGridTest, NewTableResetsTheSelection) {
  Show(SmallTable());
  grid_.SelectWholeGrid();
  grid_.SetTable(SmallTable());
  EXPECT_EQ(grid_.SelectionText(), "要素");
}

// Each report in a grid, drawn offscreen to PNG: Japanese captions and
// values, the header and summary colours.
class ReportGridPictureTest : public test::ReportTableTest {
 protected:
  void SetUp() override {
    ReportTableTest::SetUp();
    for (const char* name : {"D060720_0103.csv", "M0607_0103.csv", "Y2006_0103.csv"}) {
      CopyTableFixture(name);
    }
  }
  QImage Render(ReportGrid& grid, const ReportTable& table, const std::string& name) {
    grid.SetTable(table);
    grid.resize(grid.FullTableSize());
    grid.setAttribute(Qt::WA_DontShowOnScreen);
    grid.show();
    QApplication::processEvents();
    const QImage image = grid.grab().toImage();
    const QString file = QString::fromStdString(dir_.file(name));
    EXPECT_TRUE(image.save(file, "PNG")) << name;
    if (const char* keep = std::getenv("ORVANE_GRID_PICTURES")) {
      image.save(QString::fromUtf8(keep) + "/" + QString::fromStdString(name), "PNG");
    }
    return image;
  }
  // Every cell of the table where the grid draws it: its colour in its
  // corner, and text in it exactly when it has a text. Cells under a
  // merged cell's text are left out. Returns the colours met.
  static std::set<QRgb> ExpectCellsShown(const QImage& image, const ReportGrid& grid, const ReportTable& t,
                                         const std::string& what) {
    std::set<std::pair<int, int>> covered;
    for (const CellSpan& s : t.spans) {
      for (int r = s.row; r < s.row + s.rows; ++r)
        for (int c = s.col; c < s.col + s.cols; ++c) covered.insert({r, c});
    }
    std::set<QRgb> colours;
    for (int r = 0; r < t.rows; ++r) {
      for (int c = 0; c < t.cols; ++c) {
        const QRect cell = grid.CellRect(r, c);
        if (cell.width() < 6 || cell.height() < 6 || covered.count({r, c})) continue;
        const std::string where = what + " cell " + std::to_string(r) + "," + std::to_string(c);
        if (const std::optional<Rgb> back = t.BackColor(r, c)) {
          const QColor colour(back->r, back->g, back->b);
          EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(2, 2)), colour) << where;
          colours.insert(colour.rgb());
        }
        const bool blank = t.Cell(r, c).find_first_not_of(' ') == std::string::npos;
        EXPECT_EQ(test::HasInk(image, cell), !blank) << where << " \"" << t.Cell(r, c) << "\"";
      }
    }
    return colours;
  }
};

TEST_F(ReportGridPictureTest, EachReportRendersWithItsColours) {
  const double day = test::LocalDate(2006, 7, 20);
  struct Picture {
    const char* name;
    ReportTable table;
    bool yellow;
  };
  const Picture pictures[] = {
      {"report-detail.png", MakeDetailTable(day, kGroup, kStation, units), false},
      {"report-day.png", MakeDayTable(day, kGroup, kStation, units), true},
      {"report-month.png", MakeMonthTable(day, kGroup, kStation, units), true},
      {"report-year.png", MakeYearTable(day, kGroup, kStation, units), true},
  };
  for (const Picture& p : pictures) {
    ReportGrid grid;
    const QImage image = Render(grid, p.table, p.name);
    ASSERT_FALSE(image.isNull()) << p.name;
    const std::set<QRgb> colours = ExpectCellsShown(image, grid, p.table, p.name);
    EXPECT_EQ(colours.count(QColor(230, 230, 255).rgb()), 1u) << p.name;                  // the header blue
    EXPECT_EQ(colours.count(QColor(255, 255, 220).rgb()), p.yellow ? 1u : 0u) << p.name;  // the summary yellow
  }
}

// A rain of 20 digits typed into the day file shows as missing, not as the
// end of a number cut by its cell (report-detail-long-value.png in the
// build folder).
TEST_F(ReportGridPictureTest, AValueLongerThanAFieldShowsAsMissing) {
  const std::string path = dir_.file("D060720_0103.csv");
  std::string bytes = test::ReadFileBytes(path);
  const std::string line = "\"06/07/20\",\"00:20\",0.5,";
  bytes.replace(bytes.find(line), line.size(), "\"06/07/20\",\"00:20\",12345678901234567890,");
  test::WriteFileBytes(path, bytes);
  const ReportTable t = MakeDetailTable(test::LocalDate(2006, 7, 20), kGroup, kStation, units);
  ASSERT_EQ(t.Cell(3, 0), "00:20");
  EXPECT_EQ(t.Cell(3, 1), "-");
  ReportGrid grid;
  const QImage image = Render(grid, t, "report-detail-long-value.png");
  // The head of the table, where the value stands.
  image.copy(0, 0, image.width(), grid.CellRect(8, 0).bottom() + 1)
      .save(QString(ORVANE_BINARY_DIR) + "/report-detail-long-value.png", "PNG");
  ExpectCellsShown(image, grid, t, "long value");
}

TEST_F(ReportGridPictureTest, ScrolledDetailKeepsCaptionsAndTimes) {
  ReportGrid grid;
  grid.SetTable(MakeDetailTable(test::LocalDate(2006, 7, 20), kGroup, kStation, units));
  grid.resize(640, 300);
  grid.setAttribute(Qt::WA_DontShowOnScreen);
  grid.show();
  QApplication::processEvents();
  grid.scrollTo(grid.model()->index(70, 8), QAbstractItemView::PositionAtTop);
  grid.horizontalScrollBar()->setValue(3);
  QApplication::processEvents();
  const QImage image = grid.grab().toImage();
  EXPECT_TRUE(image.save(QString::fromStdString(dir_.file("report-detail-scrolled.png")), "PNG"));
  if (const char* keep = std::getenv("ORVANE_GRID_PICTURES")) {
    image.save(QString::fromUtf8(keep) + "/report-detail-scrolled.png", "PNG");
  }
  const QRect caption = grid.CellRect(0, 8);
  const QRect label = grid.CellRect(73, 0);
  ASSERT_FALSE(caption.isEmpty());
  ASSERT_FALSE(label.isEmpty());
  EXPECT_EQ(caption.top(), grid.CellRect(0, 0).top());
  EXPECT_TRUE(grid.CellRect(2, 1).isEmpty());
  EXPECT_TRUE(grid.CellRect(73, 1).isEmpty());  // scrolled out to the left
  EXPECT_EQ(image.pixelColor(caption.topLeft() + QPoint(2, 2)), QColor(230, 230, 255));
  EXPECT_EQ(image.pixelColor(label.topLeft() + QPoint(2, 2)), QColor(200, 255, 255));  // 12:00
}

// The grid's cells look exactly as the style paints them, also when a
// text comes back from the delegate's kept layouts: every report's table
// with a selection and the current cell in it, painted twice by the grid's
// delegate and once by the style's own, pixel for pixel.
TEST_F(ReportGridPictureTest, CellsLookAsTheStylePaintsThem) {
  const double day = test::LocalDate(2006, 7, 20);
  for (const ReportTable& table :
       {MakeDetailTable(day, kGroup, kStation, units), MakeMonthTable(day, kGroup, kStation, units),
        MakeYearTable(day, kGroup, kStation, units)}) {
    QImage pictures[3];
    for (int k = 0; k < 3; ++k) {
      QTableView view;
      ReportGridModel model;
      QFont font("IPAGothic");
      font.setPointSizeF(9);
      model.SetTable(table, font);
      view.setModel(&model);
      ReportGridDelegate own;
      QStyledItemDelegate styles;
      if (k < 2) {
        view.setItemDelegate(&own);
      } else {
        view.setItemDelegate(&styles);
      }
      view.setFont(font);
      view.setTextElideMode(Qt::ElideNone);
      view.resize(900, 500);
      view.setAttribute(Qt::WA_DontShowOnScreen);
      view.show();
      view.setCurrentIndex(model.index(4, 3));
      view.selectionModel()->select(QItemSelection(model.index(3, 2), model.index(6, 5)),
                                    QItemSelectionModel::ClearAndSelect);
      view.setFocus();
      QApplication::processEvents();
      if (k == 1) view.grab();  // the layouts are kept now
      pictures[k] = view.grab().toImage();
    }
    EXPECT_TRUE(pictures[0] == pictures[2]);
    EXPECT_TRUE(pictures[1] == pictures[2]);
  }
}

// A table laid out as the one shown (another station's day) repaints only
// the cells that changed; what the grid then shows on the screen is what a
// grid given that table afresh shows, fixed parts, colours and scrolling
// included.
TEST_F(ReportGridPictureTest, ANewTableOfTheSameLayoutLooksAsIfShownAfresh) {
  const ReportTable before = MakeDetailTable(test::LocalDate(2006, 7, 20), kGroup, kStation, units);
  ReportTable after = before;
  for (int r = 2; r < 80; r += 3) after.cells[static_cast<size_t>(r)][3] = r % 2 ? "-" : "12.3";
  after.cells[75][5] = "";
  PaintCells(after, 76, 76, 1, 4, kSummaryYellow);
  // What the screen shows: the window's own pixels, not a new rendering.
  auto onScreen = [](ReportGrid& grid) {
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(grid.winId()).toImage();
  };
  auto show = [](ReportGrid& grid) {
    grid.resize(640, 300);
    grid.show();
    grid.scrollTo(grid.model()->index(70, 1), QAbstractItemView::PositionAtTop);
  };
  ReportGrid again;
  again.SetTable(before);
  show(again);
  const QImage first = onScreen(again);
  again.SetTable(after);
  const QImage updated = onScreen(again);
  ReportGrid afresh;
  afresh.SetTable(after);
  show(afresh);
  EXPECT_FALSE(updated == first);
  EXPECT_TRUE(updated == onScreen(afresh));
  EXPECT_EQ(again.Table().Cell(74, 3), "12.3");
  EXPECT_EQ(again.SelectionText(), again.Table().Cell(0, 0));
}

}  // namespace
}  // namespace orvane
