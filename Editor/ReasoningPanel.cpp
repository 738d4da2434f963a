/*
 * Puts the sentence for one step of a run above a table of the run's state at that step. The panel
 * passes the reasoning, graph and position to a table model, which keeps only pointers and asks
 * the reasoning for text when the view wants a cell. The model then reports whether it was reset,
 * and the panel sets column widths only in that case, before selecting the current row.
 */
#include "Editor/ReasoningPanel.h"

#include "Solvers/RunReasoning.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace {

// Every run has reasoning: the two buttons' and the Run menu's.
const char* const Hint =
    QT_TRANSLATE_NOOP("TReasoningPanel", "Press Kruskal's or Prim's, or choose a run from the "
                                         "Run menu, to see why each step is right.");

} // namespace

// The table's rows, made on demand from the run reasoning at one position.
class TReasoningRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The test runs before the fields change, so rowCount still gives the old count. With the same
    // reasoning, going from 5 rows to 3 resets the model, while 5 to 5 only signals that rows 0 to
    // 4 have new contents.
    void Show(const TRunReasoning* reasoning, const TGraphList* graph, int position,
              int currentRow) {
        // Borůvka's table holds the round on show, so its rows change in number.
        const bool reshape = reasoning != reasoning_ ||
                             (reasoning && reasoning->RowCountAt(position) != rowCount({}));
        reshaped_ = reshape;
        if (reshape)
            beginResetModel();
        // The fields change between beginResetModel and endResetModel, because views read the
        // model afresh once the reset ends.
        reasoning_ = reasoning;
        graph_ = graph;
        position_ = position;
        current_ = currentRow;
        if (reshape)
            endResetModel();
        else if (rowCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex& parent) const override {
        // A flat table has no child rows, so a valid parent gives 0.
        return parent.isValid() || !reasoning_ ? 0 : reasoning_->RowCountAt(position_);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || !reasoning_ ? 0 : TRunReasoning::Columns;
    }
    bool Reshaped() const { return reshaped_; }

    QVariant data(const QModelIndex& at, int role) const override {
        if (!reasoning_ || !at.isValid())
            return {};
        if (role == Qt::DisplayRole) {
            // The whole row is built again for each cell asked for. Show sets the graph together
            // with the reasoning, so it is there whenever the reasoning is.
            const std::vector<std::string> row = reasoning_->Row(*graph_, position_, at.row());
            return QString::fromStdString(row.at(static_cast<std::size_t>(at.column())));
        }
        if (role == Qt::FontRole && at.row() == current_) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !reasoning_)
            return {};
        return QString::fromStdString(
            reasoning_->ColumnTitles().at(static_cast<std::size_t>(section)));
    }

private:
    // Borrowed, not owned; null means an empty table.
    const TRunReasoning* reasoning_ = nullptr;
    const TGraphList* graph_ = nullptr;
    int position_ = 0;
    // -1 matches no row, so nothing is bold.
    int current_ = -1;
    bool reshaped_ = false;
};

TReasoningPanel::TReasoningPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReasoningPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Sentence = new QLabel(this);
    Sentence->setWordWrap(true);
    Sentence->setTextFormat(Qt::PlainText);
    Sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Sentences of up to four lines leave the table below in place.
    Sentence->setMinimumHeight(4 * Sentence->fontMetrics().lineSpacing());
    Sentence->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(Sentence);
    // The panel is the model's parent and deletes it; setModel takes no ownership.
    rows_ = new TReasoningRows(this);
    Table = new QTableView(this);
    Table->setModel(rows_);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->horizontalHeader()->setMinimumSectionSize(24);
    Table->horizontalHeader()->setDefaultSectionSize(60);
    Table->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(Table, 1);
    Clear();
}

TReasoningPanel::~TReasoningPanel() = default;

void TReasoningPanel::Show(const TRunReasoning& reasoning, const TGraphList& graph, int position,
                           const QString& sentence, int currentRow) {
    Sentence->setText(sentence);
    rows_->Show(&reasoning, &graph, position, currentRow);
    if (rows_->Reshaped()) {
        // Fixed widths: measuring the contents would read every row.
        using TWidths = std::array<int, 3>;
        // Also used for any kind not named below. Stepping without a reset keeps widths the user
        // has dragged.
        TWidths widths = {52, 64, 116}; // Prim's
        if (reasoning.Kind() == TRunKind::Kruskal || reasoning.Kind() == TRunKind::ReverseDelete)
            widths = {40, 84, 60};
        else if (reasoning.Kind() == TRunKind::Boruvka)
            widths = {76, 112, 52};
        for (int c = 0; c < 3; ++c)
            Table->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    // Selecting comes after the model's update, since a reset drops the selection. Without a reset
    // the old selection would stay, so a negative row clears it.
    if (currentRow >= 0) {
        Table->selectRow(currentRow);
        Table->scrollTo(rows_->index(currentRow, 0));
    } else {
        Table->clearSelection();
    }
}

void TReasoningPanel::Clear() {
    Sentence->setText(tr(Hint));
    // Also lets go of the borrowed reasoning and graph.
    rows_->Show(nullptr, nullptr, 0, -1);
}

QString TReasoningPanel::CellText(int row, int column) const {
    // A row or column out of range gives an invalid index, and so an empty string.
    return rows_->data(rows_->index(row, column), Qt::DisplayRole).toString();
}

int TReasoningPanel::RowCount() const {
    return rows_->rowCount({});
}
