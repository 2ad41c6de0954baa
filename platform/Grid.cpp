/*
 * A grid whose leading rows and columns are headings, with sizes kept in twips and each cell's raw
 * text, data and alignment kept in item roles. Fixed rows are hidden in the main table and drawn
 * by mFixedView, a second view of the same model laid over the top viewport margin, so heights,
 * widths and horizontal scrolling have to be passed on to it. mRow and mCol hold the current cell:
 * user moves reach them through currentCellChanged, while code sets them first and then calls
 * SyncCurrent. mFromCode tells the signal handlers that the grid itself is making the change.
 */
#include "platform/Grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "model/NumberText.h"
#include "platform/PlatformError.h"
#include "platform/Twips.h"

namespace lagwell::platform {

namespace {

// The raw text has a role apart from Qt::DisplayRole because DisplayText rewrites line breaks, and
// TextMatrix has to hand back what was set.
constexpr int kRawTextRole = Qt::UserRole;
constexpr int kCellAlignRole = Qt::UserRole + 1;
constexpr int kCellDataRole = Qt::UserRole + 2;
constexpr int kKeptTextRole = Qt::UserRole + 3;
constexpr int kKeptSIRole = Qt::UserRole + 4;
// A twip is 1/1440 inch, so at 96 dpi 255 twips are 17 pixels and 960 are 64.
constexpr int32_t kDefaultRowTwips = 255;
constexpr int32_t kDefaultColTwips = 960;

// Paints fixed cells like headings unless they were given a colour. A
// heading too long for its cell may wrap at its spaces and take a smaller
// font, as far as it must to fit; a data cell keeps to one line. A text
// that still does not fit ends in "..." and shows whole as the tool tip.
class GridDelegate : public QStyledItemDelegate {
public:
    // The grid is the QObject parent and deletes the delegate. The strip's delegate also asks the
    // grid, not its own view, which cells are fixed.
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), mGrid(grid) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            QStyleOptionViewItem shown = option;
            // This chooses the font and wrapping just as for painting, so Fits measures the text
            // as it appears on screen.
            initStyleOption(&shown, index);
            const bool wrap = shown.features.testFlag(QStyleOptionViewItem::WrapText);
            if (!Fits(shown.fontMetrics, shown.text, TextArea(shown.rect), wrap))
                QToolTip::showText(event->globalPos(), shown.text, view);
            else QToolTip::hideText();
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    // A cell with a colour of its own (the goal row) keeps it when it is the
    // current cell, which then shows a frame in the highlight colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool ownColour = index.data(Qt::BackgroundRole).isValid();
        if (!ownColour || !option.state.testFlag(QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Without the selected and focus states the style fills the cell with its own brush
        // instead of the highlight; the frame drawn afterwards marks it as current.
        QStyleOptionViewItem plain = option;
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        // A 2-pixel pen covers 1 pixel on either side of its line, so the inset of 1 keeps the
        // frame inside the cell.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool fixed = mGrid->IsFixed(index.row(), index.column());
        if (fixed && !index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = mGrid->BackColorFixed();
        if (!fixed) {
            // The views are set to ElideNone, so eliding is switched on here, cell by cell.
            option->features &= ~QStyleOptionViewItem::WrapText;
            option->textElideMode = Qt::ElideRight;
            return;
        }
        const QRect area = TextArea(option->rect);
        const bool wrap = option->features.testFlag(QStyleOptionViewItem::WrapText);
        if (area.isEmpty() || option->text.isEmpty() || Fits(option->fontMetrics, option->text, area, wrap)) return;
        QFont font = option->font;
        const qreal base = font.pointSizeF();
        // pointSizeF is -1 for a font sized in pixels, which leaves no point size to step down
        // from.
        if (base <= 0) return;
        // From a 10-point font the sizes tried are 9.5, 9 and 8.5. The 0.01 keeps a rounding error
        // from dropping the last one.
        for (qreal size = base - kHeadingStep; size >= base - kHeadingShrink - 0.01; size -= kHeadingStep) {
            font.setPointSizeF(size);
            const QFontMetrics metrics(font);
            if (Fits(metrics, option->text, area, true)) {
                option->font = font;
                option->fontMetrics = metrics;
                option->features |= QStyleOptionViewItem::WrapText;
                return;
            }
        }
        // No size fitted: font still holds the smallest one tried, and the heading is cut on a
        // single line at that size.
        option->font = font;
        option->fontMetrics = QFontMetrics(font);
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideRight;
    }

private:
    static constexpr qreal kHeadingStep = 0.5;
    static constexpr qreal kHeadingShrink = 1.5;

    QRect TextArea(const QRect& cell) const {
        // The same side margin as Qt's common style leaves around item text, so that the measured
        // width agrees with the drawn one.
        const int margin = mGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mGrid) + 1;
        return cell.adjusted(margin, 0, -margin, 0);
    }

    static bool Fits(const QFontMetrics& metrics, const QString& text, const QRect& area, bool wrap) {
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
        // The height of 100000 is out of reach, so the text is bounded by the width alone and the
        // result tells the height it needs. A single word wider than the cell fails the width test
        // even with wrapping.
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    }

    Grid* mGrid;
};

bool IsNumberText(const QString& text, double& value) { return TryParseNumber(text.toStdString(), value); }

// Numbers come before other text, so that the order stays consistent when a
// column mixes the two.
int GenericCompare(const QString& a, const QString& b) {
    double x = 0;
    double y = 0;
    const bool numberA = IsNumberText(a, x);
    const bool numberB = IsNumberText(b, y);
    // By value "9" comes before "10"; compared as text, "10" would come first.
    if (numberA && numberB) return x < y ? -1 : (x > y ? 1 : 0);
    if (numberA != numberB) return numberA ? -1 : 1;
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// A carriage return (character 13) breaks a cell's text into lines.
QString DisplayText(const QString& raw) {
    QString text = raw;
    // The pair has to go first: replacing lone carriage returns first would turn one CR LF into
    // two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment QtAlignment(Align align, const QString& text) {
    double ignored = 0;
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::General:
        break;
    }
    // General is settled by the content: numbers go right, other text left. The parsed value
    // itself is not needed.
    return (IsNumberText(text, ignored) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

Grid::Grid(const std::string& name, QWidget* parent) : Control(name, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets narrow columns and low rows keep the size set, where the style's own
    // minimum would widen them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setItemDelegate(new GridDelegate(this));

    mFixedView = new QTableView(this);
    // With a shared model the strip shows the same items, colours and roles; its section sizes and
    // hidden rows are its own and have to be kept in step.
    mFixedView->setModel(model());
    mFixedView->setItemDelegate(new GridDelegate(this));
    mFixedView->horizontalHeader()->hide();
    mFixedView->verticalHeader()->hide();
    mFixedView->horizontalHeader()->setMinimumSectionSize(1);
    mFixedView->verticalHeader()->setMinimumSectionSize(1);
    mFixedView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mFixedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mFixedView->setFrameShape(QFrame::NoFrame);
    mFixedView->setFocusPolicy(Qt::NoFocus);
    mFixedView->setSelectionMode(QAbstractItemView::NoSelection);
    mFixedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mFixedView->setTextElideMode(Qt::ElideNone);
    mFixedView->setWordWrap(false);
    mFixedView->viewport()->installEventFilter(this);
    // SetColWidth and SetCols change the main table alone; this signal carries the new width to
    // the strip.
    connect(horizontalHeader(), &QHeaderView::sectionResized, mFixedView,
            [this](int col, int, int size) { mFixedView->setColumnWidth(col, size); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, mFixedView->horizontalScrollBar(), &QScrollBar::setValue);
    // Rows that the grid's own operations add or remove are brought in line
    // when the operation has its sizes ready.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!mFromCode) UpdateFixedRows();
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!mFromCode) UpdateFixedRows();
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        // sectionResized fires on a change of width, so a new column that simply keeps the
        // header's default width needs this copy.
        for (int c = first; c <= last; ++c) mFixedView->setColumnWidth(c, columnWidth(c));
    });

    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // During the grid's own changes mRow and mCol are the source and must not be overwritten
        // by the signal. Qt reports -1 when there is no current cell.
        if (mFromCode || row < 0 || col < 0) return;
        mRow = row;
        mCol = col;
    });
    // There are no rows yet at this point: ClampCurrent makes mRow 0, and SyncCurrent returns
    // because 0 is not below rowCount().
    SetCols(2);
    SetRows(2);
    mRow = mFixedRows;
    mCol = mFixedCols;
    SyncCurrent();
    UpdateFixedRows();
}

int Grid::FixedRowsHeight() const {
    int height = 0;
    // A layout can run in the middle of setRowCount, when mRowTwips still has its old length, so
    // the smallest of the three counts bounds the loop.
    const int fixed = std::min({mFixedRows, rowCount(), static_cast<int>(mRowTwips.size())});
    // Rows are converted to pixels one at a time, as they are for setRowHeight, so the sum matches
    // the strip without a rounding gap.
    for (int r = 0; r < fixed; ++r) height += TwipsToPixels(RowHeight(r));
    return height;
}

// The fixed rows live in the strip only; the scrolling cells start below it.
void Grid::UpdateFixedRows() {
    const int rows = std::min(rowCount(), static_cast<int>(mRowTwips.size()));
    for (int r = 0; r < rows; ++r) {
        const bool fixed = r < mFixedRows;
        // A row is visible in just one of the two views. Comparing first avoids a new layout for
        // rows that are already right.
        if (isRowHidden(r) != fixed) setRowHidden(r, fixed);
        if (mFixedView->isRowHidden(r) == fixed) mFixedView->setRowHidden(r, !fixed);
        if (fixed) mFixedView->setRowHeight(r, TwipsToPixels(RowHeight(r)));
    }
    // The margin moves the viewport down, so it has to be set before PlaceFixedRows measures from
    // the viewport's top.
    setViewportMargins(0, FixedRowsHeight(), 0, 0);
    PlaceFixedRows();
}

void Grid::PlaceFixedRows() {
    const int height = FixedRowsHeight();
    const QRect area = viewport()->geometry();
    // With a 1-pixel frame and one heading of 17 pixels, the viewport starts at y 18 and the strip
    // at y 1.
    mFixedView->setGeometry(area.left(), area.top() - height, area.width(), height);
    mFixedView->setVisible(height > 0);
    // The scroll bar connection passes on later changes only; a resized strip may have a new
    // scroll range, so the offset is set again.
    mFixedView->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

// The table view sets the margins for its own headers, which stay hidden;
// the fixed rows' strip takes their place.
void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    // The base class can lay itself out during construction, before there is a strip.
    if (!mFixedView) return;
    setViewportMargins(0, FixedRowsHeight(), 0, 0);
    PlaceFixedRows();
}

QRect Grid::visualRect(const QModelIndex& index) const {
    // The main table hides the fixed rows and has no useful rectangle for them, so theirs comes
    // from the strip. Shifted into this viewport's coordinates it has a negative y: with a
    // 17-pixel strip, row 0 starts at -17.
    if (!index.isValid() || index.row() >= mFixedRows || !mFixedView) return QTableWidget::visualRect(index);
    const QRect inStrip = mFixedView->visualRect(mFixedView->model()->index(index.row(), index.column()));
    return inStrip.translated(0, -FixedRowsHeight());
}

// A press on the strip is a press on the fixed cells above the viewport.
bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mFixedView->viewport()) return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // With a 17-pixel strip a press at y 5 is sent on as y -12; mousePressEvent takes a
        // negative y as a fixed row and undoes the shift.
        const QPointF at = mouse->position() - QPointF(0, FixedRowsHeight());
        QMouseEvent moved(mouse->type(), at, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers());
        QCoreApplication::sendEvent(viewport(), &moved);
        return true;
    }
    case QEvent::Wheel:
        // The wheel scrolls the body even when the pointer is over the headings.
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    default:
        return QTableWidget::eventFilter(watched, event);
    }
}

int Grid::TopRow() const {
    const int row = rowAt(0);
    // rowAt gives -1 when no row lies at the top edge. The first scrolling row then stands in, or
    // the last row if all are fixed: 3 rows, all fixed, give 2.
    return row >= 0 ? row : std::min(mFixedRows, rowCount() - 1);
}

void Grid::SetTopRow(int row) {
    if (row < 0 || row >= rowCount()) Raise(errInvalidRow);
    // A fixed row does not scroll, so the first row below the headings is taken; if there is none,
    // nothing happens.
    if (row < mFixedRows) row = mFixedRows;
    if (row >= rowCount()) return;
    // scrollTo brings the column into view as well, so the current column is passed to it.
    scrollTo(model()->index(row, std::max(0, std::min(mCol, columnCount() - 1))), QAbstractItemView::PositionAtTop);
}

void Grid::SetRows(int rows) {
    if (rows < mFixedRows) Raise(errInvalidPropertyValue);
    {
        // setRowCount signals at once, while mRowTwips still has the old length. The guard holds
        // the handlers back, and UpdateFixedRows runs after the block, when both agree.
        FromCode guard(mFromCode);
        const int old = rowCount();
        setRowCount(rows);
        mRowTwips.resize(static_cast<size_t>(rows), kDefaultRowTwips);
        // RowHeight reads mRowTwips, so the resize has to come first. When the grid shrinks, the
        // loop has nothing to do.
        for (int r = old; r < rows; ++r) ApplyRowHeight(r);
    }
    UpdateFixedRows();
    ClampCurrent();
}

void Grid::SetCols(int cols) {
    if (cols < mFixedCols) Raise(errInvalidPropertyValue);
    {
        FromCode guard(mFromCode);
        const int old = columnCount();
        setColumnCount(cols);
        mColTwips.resize(static_cast<size_t>(cols), kDefaultColTwips);
        mColAlign.resize(static_cast<size_t>(cols), Align::General);
        // Columns that were there before keep their width and alignment; the new ones get the
        // defaults.
        for (int c = old; c < cols; ++c) setColumnWidth(c, TwipsToPixels(kDefaultColTwips));
    }
    ClampCurrent();
}

void Grid::SetFixedRows(int rows) {
    if (rows < 0 || rows > rowCount()) Raise(errInvalidPropertyValue);
    mFixedRows = rows;
    UpdateFixedRows();
    // The counts are unchanged, so the current cell stays where it is, but it loses its highlight
    // if it has become a heading.
    ClampCurrent();
    viewport()->update();
}

void Grid::SetFixedCols(int cols) {
    if (cols < 0 || cols > columnCount()) Raise(errInvalidPropertyValue);
    // Fixed columns get no strip and stay in the main table. The number changes how cells are
    // painted, selected and clicked, so a repaint is enough.
    mFixedCols = cols;
    ClampCurrent();
    viewport()->update();
}

void Grid::CheckCell(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) Raise(errBadIndex);
}

QTableWidgetItem* Grid::Cell(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    // Items are made on first use by a setter; the readers take a missing item as an empty cell.
    // setItem passes ownership to the table.
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        FromCode guard(mFromCode);
        setItem(row, col, cell);
    }
    return cell;
}

std::string Grid::TextMatrix(int row, int col) const {
    CheckCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    return cell ? FromQt(cell->data(kRawTextRole).toString()) : std::string();
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
    CheckCell(row, col);
    QTableWidgetItem* cell = Cell(row, col);
    const QString raw = ToQt(text);
    cell->setData(kRawTextRole, raw);
    cell->setData(Qt::DisplayRole, DisplayText(raw));
    // New text ends the link to the old data and the kept entry, so callers that want data on the
    // cell set it after the text.
    cell->setData(kCellDataRole, QVariant());
    cell->setData(kKeptTextRole, QVariant());
    cell->setData(kKeptSIRole, QVariant());
    // General alignment depends on whether the text is a number, so it is worked out again once
    // the raw text is in place.
    ApplyAlignment(row, col);
}

std::optional<int32_t> Grid::CellData(int row, int col) const {
    CheckCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    if (!cell) return std::nullopt;
    const QVariant data = cell->data(kCellDataRole);
    if (!data.isValid()) return std::nullopt;
    return data.value<int32_t>();
}

void Grid::SetCellData(int row, int col, std::optional<int32_t> data) {
    CheckCell(row, col);
    // An invalid QVariant stands for no data, which keeps a stored 0 apart from an empty cell.
    Cell(row, col)->setData(kCellDataRole, data ? QVariant::fromValue(*data) : QVariant());
}

std::optional<KeptEntry> Grid::KeptCell(int row, int col) const {
    CheckCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    // The text role alone decides whether an entry is kept; an empty string stored there still
    // counts as one.
    if (!cell || !cell->data(kKeptTextRole).isValid()) return std::nullopt;
    return KeptEntry{FromQt(cell->data(kKeptTextRole).toString()), cell->data(kKeptSIRole).toBool()};
}

// The same value shown otherwise: the cell keeps its data.
void Grid::ShowInPlaceOf(int row, int col, const std::string& text, KeptEntry entered) {
    // Read before SetTextMatrix, which clears the data and both kept roles; they are written back
    // after it.
    const std::optional<int32_t> data = CellData(row, col);
    SetTextMatrix(row, col, text);
    SetCellData(row, col, data);
    QTableWidgetItem* cell = Cell(row, col);
    cell->setData(kKeptTextRole, ToQt(entered.Text));
    cell->setData(kKeptSIRole, entered.SI);
}

void Grid::SetRow(int row) {
    if (row < 0 || row >= rowCount()) Raise(errInvalidRow);
    // Code may make a fixed row current, which the mouse and the arrow keys cannot.
    mRow = row;
    SyncCurrent();
}

void Grid::SetCol(int col) {
    if (col < 0 || col >= columnCount()) Raise(errInvalidCol);
    mCol = col;
    SyncCurrent();
}

void Grid::SyncCurrent() {
    // In a grid without rows or columns mRow or mCol is 0 but names no cell, so there is nothing
    // to select.
    if (mRow >= rowCount() || mCol >= columnCount()) return;
    FromCode guard(mFromCode);
    // A heading made current from code (to centre it, say) is not highlighted.
    const auto mode = IsFixed(mRow, mCol) ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect;
    selectionModel()->setCurrentIndex(model()->index(mRow, mCol), mode);
}

void Grid::ClampCurrent() {
    // After shrinking to 3 rows, row 5 becomes 2. With no rows min gives -1 and max lifts it to 0,
    // so the order of the two matters.
    mRow = std::max(0, std::min(mRow, rowCount() - 1));
    mCol = std::max(0, std::min(mCol, columnCount() - 1));
    SyncCurrent();
}

int32_t Grid::ColWidth(int col) const {
    if (col < 0 || col >= columnCount()) Raise(errBadIndex);
    // The stored twips, not the pixel width converted back: 250 comes back as 250, though at 96
    // dpi it is no whole number of pixels.
    return mColTwips[static_cast<size_t>(col)];
}

void Grid::SetColWidth(int col, int32_t twips) {
    if (col < 0 || col >= columnCount()) Raise(errBadIndex);
    if (twips < 0) Raise(errInvalidPropertyValue);
    mColTwips[static_cast<size_t>(col)] = twips;
    setColumnWidth(col, TwipsToPixels(twips));
}

Align Grid::ColAlignment(int col) const {
    if (col < 0 || col >= columnCount()) Raise(errBadIndex);
    return mColAlign[static_cast<size_t>(col)];
}

void Grid::SetColAlignment(int col, Align align) {
    if (col < 0 || col >= columnCount()) Raise(errBadIndex);
    mColAlign[static_cast<size_t>(col)] = align;
    // Cells with an alignment of their own keep it, as ApplyAlignment looks there first. A cell
    // without an item takes the column's alignment when its text is set.
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, col)) ApplyAlignment(r, col);
}

Align Grid::CellAlignment() const {
    CheckCell(mRow, mCol);
    const QTableWidgetItem* cell = item(mRow, mCol);
    const QVariant own = cell ? cell->data(kCellAlignRole) : QVariant();
    return own.isValid() ? static_cast<Align>(own.toInt()) : mColAlign[static_cast<size_t>(mCol)];
}

void Grid::SetCellAlignment(Align align) {
    CheckCell(mRow, mCol);
    Cell(mRow, mCol)->setData(kCellAlignRole, static_cast<int>(align));
    ApplyAlignment(mRow, mCol);
}

void Grid::ApplyAlignment(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) return;
    const QVariant own = cell->data(kCellAlignRole);
    // The cell's own alignment goes before the column's, and QtAlignment then settles General from
    // the raw text: "12" goes right, "Total" left.
    const Align align = own.isValid() ? static_cast<Align>(own.toInt()) : mColAlign[static_cast<size_t>(col)];
    cell->setTextAlignment(QtAlignment(align, cell->data(kRawTextRole).toString()));
}

int32_t Grid::RowHeight(int row) const {
    if (row < 0 || row >= rowCount()) Raise(errBadIndex);
    // The minimum is applied on reading and the stored height is left alone: a row of 200 under a
    // minimum of 300 reads 300, and 200 again once the minimum is 0.
    return std::max(mRowTwips[static_cast<size_t>(row)], mRowHeightMin);
}

void Grid::SetRowHeight(int row, int32_t twips) {
    if (row < 0 || row >= rowCount()) Raise(errBadIndex);
    if (twips < 0) Raise(errInvalidPropertyValue);
    mRowTwips[static_cast<size_t>(row)] = twips;
    ApplyRowHeight(row);
}

void Grid::SetRowHeightMin(int32_t twips) {
    if (twips < 0) Raise(errInvalidPropertyValue);
    mRowHeightMin = twips;
    for (int r = 0; r < rowCount(); ++r) ApplyRowHeight(r);
}

void Grid::ApplyRowHeight(int row) {
    setRowHeight(row, TwipsToPixels(RowHeight(row)));
    // The main table hides a fixed row, so its visible height is the strip's. A change also alters
    // the margin and the place of the strip.
    if (row < mFixedRows && mFixedView) {
        mFixedView->setRowHeight(row, TwipsToPixels(RowHeight(row)));
        setViewportMargins(0, FixedRowsHeight(), 0, 0);
        PlaceFixedRows();
    }
}

QColor Grid::CellBackColor(int row, int col) const {
    CheckCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    const QVariant own = cell ? cell->data(Qt::BackgroundRole) : QVariant();
    // The same order as in painting: the cell's own brush, then the heading or body colour.
    if (own.isValid()) return own.value<QBrush>().color();
    return IsFixed(row, col) ? BackColorFixed() : BackColor();
}

void Grid::SetCellBackColor(int row, int col, const QColor& color) {
    CheckCell(row, col);
    // This fills Qt::BackgroundRole, which the delegate checks: the cell then keeps its colour
    // when current, and a heading no longer takes BackColorFixed.
    Cell(row, col)->setBackground(QBrush(color));
}

void Grid::Sort(int col, bool ascending) {
    if (col < 0 || col >= columnCount()) Raise(errInvalidCol);
    const int first = mFixedRows;
    const int count = rowCount() - first;
    if (count < 2) return;
    FromCode guard(mFromCode);
    std::vector<std::vector<QTableWidgetItem*>> rows(static_cast<size_t>(count));
    // takeItem passes ownership to this function, so each item has to go back through setItem
    // below. Cells without an item are null and stay so.
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columnCount(); ++c) rows[static_cast<size_t>(r)].push_back(takeItem(first + r, c));
    auto key = [col](const std::vector<QTableWidgetItem*>& row) {
        const QTableWidgetItem* cell = row[static_cast<size_t>(col)];
        return cell ? cell->data(kRawTextRole).toString() : QString();
    };
    // Rows with equal keys keep their order in both directions, because descending turns the test
    // round instead of reversing the result. Both tests are strict, as stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int order = GenericCompare(key(a), key(b));
        return ascending ? order < 0 : order > 0;
    });
    // Whole items move, so data, colours, alignment and kept entries go with their row.
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(first + r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    // mRow is a position, not a row's identity: the current cell stays at the same row number,
    // whatever has been sorted into it.
    SyncCurrent();
}

void Grid::AddItem(const std::string& text) { AddItem(text, rowCount()); }

void Grid::AddItem(const std::string& text, int index) {
    if (index < 0 || index > rowCount()) Raise(errInvalidRow);
    {
        FromCode guard(mFromCode);
        insertRow(index);
        // Inserting at the same index keeps the stored heights of the later rows with their rows;
        // ApplyRowHeight then reads the new entry.
        mRowTwips.insert(mRowTwips.begin() + index, kDefaultRowTwips);
        ApplyRowHeight(index);
    }
    // A row inserted among the headings becomes one and pushes the last heading into the body, so
    // both views need their hidden rows set again.
    UpdateFixedRows();
    const QStringList parts = ToQt(text).split(QLatin1Char('\t'));
    // Tabs separate the cells: three parts in a grid of two columns fill two cells and the third
    // is dropped. With fewer parts, the remaining cells stay empty.
    for (int c = 0; c < std::min<int>(static_cast<int>(parts.size()), columnCount()); ++c)
        SetTextMatrix(index, c, FromQt(parts[c]));
    // Qt moves its current index along when a row is inserted above it; this sets it back to mRow,
    // whose number has not changed.
    SyncCurrent();
}

void Grid::RemoveItem(int index) {
    if (index < mFixedRows || index >= rowCount()) Raise(errInvalidRow);
    // One row below the headings has to remain: with 1 fixed row and 2 in total, 2 - 1 is 1 and
    // the removal is refused.
    if (rowCount() - mFixedRows <= 1) Raise(errLastNonFixedRow);
    {
        FromCode guard(mFromCode);
        removeRow(index);
        mRowTwips.erase(mRowTwips.begin() + index);
    }
    UpdateFixedRows();
    ClampCurrent();
}

QRect Grid::CurrentRect() const {
    const QRect cell = visualRect(model()->index(mRow, mCol));
    // Going from the viewport to the grid adds the strip's margin. A heading at y -17 in a
    // viewport that starts at 18 comes out at 1.
    return QRect(viewport()->mapTo(this, cell.topLeft()), cell.size());
}

// These four measure the cell on screen, so the position follows scrolling, and the size can
// differ from ColWidth or RowHeight by the rounding to pixels.
int32_t Grid::CellLeft() const { return PixelsToTwips(CurrentRect().left()); }
int32_t Grid::CellTop() const { return PixelsToTwips(CurrentRect().top()); }
int32_t Grid::CellWidth() const { return PixelsToTwips(CurrentRect().width()); }
int32_t Grid::CellHeight() const { return PixelsToTwips(CurrentRect().height()); }

void Grid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A negative y comes from eventFilter; adding the strip's height gives back the place in the
    // strip, -12 + 17 = 5.
    mMouseRow = at.y() < 0 ? mFixedView->rowAt(at.y() + FixedRowsHeight()) : rowAt(at.y());
    mMouseCol = columnAt(at.x());
    mPressed = event->button() == Qt::LeftButton;
    // A press on a heading does not reach the base class, so the current cell stays, but mPressed
    // is already set and the release still runs OnClick.
    if (mMouseRow >= 0 && mMouseCol >= 0 && IsFixed(mMouseRow, mMouseCol)) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (!mPressed || event->button() != Qt::LeftButton) return;
    // Cleared before the handler runs, so a release that arrives while OnClick is still busy does
    // not count as a second click.
    mPressed = false;
    RunUserHandler(OnClick);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // A key that would land on a heading leaves the current cell alone: with one fixed column,
    // Home aims at column 0 and so does nothing.
    if (next.isValid() && IsFixed(next.row(), next.column())) return currentIndex();
    return next;
}

}  // namespace lagwell::platform
