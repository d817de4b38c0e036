#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QStringList>

#include "controls/editors.h"
#include "controls/grid_rows.h"

namespace vantorel {

enum TKVDBGridOption : unsigned {
  dgEditing = 1 << 0,
  dgAlwaysShowEditor = 1 << 1,
  dgTitles = 1 << 2,
  dgIndicator = 1 << 3,
  dgColumnResize = 1 << 4,  // and move
  dgColLines = 1 << 5,
  dgRowLines = 1 << 6,
  dgTabs = 1 << 7,
  dgRowSelect = 1 << 8,
  dgAlwaysShowSelection = 1 << 9,
  dgConfirmDelete = 1 << 10,
  dgCancelOnExit = 1 << 11,
  dgPostOnLooseFocus = 1 << 12,
};
using TKVDBGridOptions = unsigned;
inline constexpr TKVDBGridOptions kDefaultGridOptions =
    dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
    dgConfirmDelete | dgCancelOnExit | dgPostOnLooseFocus;

// The records of a data source as rows, and its visible fields as columns. It follows the current
// record, edits in place, and reads only the rows in view.
//
// "Column" counts data columns from 0 and "line" the rows in view from 0. FixedCols, SelectColumn
// and OnMyMouseDown count the indicator and the title row as well, as stored layouts do.
class TKVDBGrid : public QAbstractScrollArea {
 public:
  TKVDBGrid(const QString& name, DataSource& source, int fixed_cols = 1,
            TKVDBGridOptions options = kDefaultGridOptions);
  ~TKVDBGrid() override;

  DataSource* Source() const { return link_.Source(); }
  void SetDataSource(DataSource* source) { link_.SetSource(source); }
  TKVDBGridOptions Options() const { return options_; }
  void SetOptions(TKVDBGridOptions options);
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int count);
  QFont TitleFont() const { return title_font_.value_or(font()); }
  void SetTitleFont(const QFont& font);
  bool ReadOnly = false;

  const std::vector<Field*>& Columns() const { return columns_; }
  Field* SelectedField() const;
  void SelectColumn(int grid_column);
  int IndicatorCount() const { return Has(dgIndicator) ? 1 : 0; }

  // The IDField values of the rows picked with Ctrl and the left button, in the order of picking.
  std::string IDField;
  const QStringList& SelectedIDs() const { return selected_ids_; }
  void SetSelectedIDs(QStringList ids);

  // When the grid is left, the record is saved if this field has a value, and dropped if not.
  Field* RequiredField = nullptr;
  void PostOrCancelRequired();

  // Takes over a control that CellEditor may offer, such as a lookup combo.
  void AddCellEditor(QWidget* editor);
  // The control to lay over the current cell of a column, or null. The grid shows it while it has
  // the focus, and hands it the keys that are typed.
  std::function<QWidget*(Field&)> CellEditor;

  Handler OnColEnter, OnColExit, OnDblClick, OnEnter, OnExit;
  // For a cell that is not highlighted; an invalid colour means the usual one.
  std::function<QColor(const Field&)> TextColor;
  QColor TitleColor;  // likewise, for the titles
  // After the cell has been painted; the dataset's fields are those of the cell's row.
  std::function<void(QPainter&, const QRect&, const Field&)> OnDrawDataCell;
  std::function<bool(QKeyEvent&)> OnKeyDown;  // true: the key has been dealt with
  std::function<void(const QMouseEvent&, int grid_column, int grid_row)> OnMyMouseDown;
  std::function<void(const QMouseEvent&)> OnMouseUp;

  // Geometry, in the viewport's coordinates. Column -1 is the indicator and line -1 the title row.
  int RowHeight() const;
  QRect CellRect(int column, int line) const;
  Field* FieldAt(QPoint point) const;
  // The rows in view, each as the texts of its columns.
  std::vector<QStringList> ShownTexts();
  int CurrentLine();

  QSize sizeHint() const override { return {420, 8 * RowHeight()}; }
  QSize minimumSizeHint() const override { return {80, RowHeight()}; }

 protected:
  TKVDBGrid(int fixed_cols, TKVDBGridOptions options);

  static constexpr int kCellPadding = 6;

  virtual std::vector<Field*> ChooseColumns(const Dataset& data) const;
  virtual int ColumnWidth(int column) const;
  Dataset* Data() const { return link_.Data(); }
  bool Has(TKVDBGridOptions option) const { return (options_ & option) != 0; }
  int TitleHeight() const;
  void LayOutColumns();
  // Makes the row under the point the current one; false when there is none.
  bool GoToRowAt(QPoint point);

  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* editor, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // grid.cpp: following the dataset, geometry and focus.
  void Follow(const DataEvent& event);
  const std::vector<Record>& Rows();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int FixedColumnCount() const {
    return std::clamp(fixed_cols_ - IndicatorCount(), 0, ColumnCount());
  }
  int FixedWidth() const { return edges_[FixedColumnCount()]; }
  int ColumnAt(int x) const;
  int LineAt(int y) const;
  void FitViewport();
  void ShowScrollPosition();
  void ScrollBarMoved(int action);
  void MoveToColumn(int column);
  void FocusChanged(QWidget* now);
  void Leave();

  // grid_editing.cpp
  bool CanChangeRows() const;
  void ShowEditor();
  void HideEditor();
  void PlaceEditors();
  void TypeIntoCell(QKeyEvent& event);
  void Escape(QKeyEvent& event);
  void DeleteRecord();
  void MoveRows(int distance);
  void MoveDown();
  bool Tab(bool forward);
  bool HandleKey(QKeyEvent& event);
  bool HandleControlKey(int key);

  // grid_painting.cpp
  void PaintTitles(QPainter& painter) const;
  void PaintRow(QPainter& painter, int line) const;
  void PaintIndicator(QPainter& painter, int line) const;
  void PaintCell(QPainter& painter, int column, int line, bool picked) const;
  void ClipTo(QPainter& painter, int column) const;

  // grid_mouse.cpp
  std::optional<int> BorderAt(QPoint point) const;
  void PressCell(const QMouseEvent& event);
  void UpdateSelection(const QMouseEvent& event, bool on_row);

  TKVDBGridOptions options_;
  int fixed_cols_;
  std::optional<QFont> title_font_;
  QStringList selected_ids_;

  std::vector<Field*> columns_;
  std::vector<int> edges_{
      0};  // each column's left edge before scrolling, then the last one's right
  int column_ = 0;
  GridRows rows_;
  bool entered_ = false;
  int wheel_angle_ = 0;

  TDBEdit* editor_;
  QPointer<QWidget> overlay_;

  struct TitleDrag {
    int column;
    bool sizing;
    int target;  // where a moved column would land
  };
  std::optional<TitleDrag> title_drag_;

  QMetaObject::Connection focus_watch_;
  DataLink link_{[this](const DataEvent& event) { Follow(event); }};
};

}  // namespace vantorel
