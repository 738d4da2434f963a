#pragma once

// The reasoning panel beside the report: the sentence of the current step,
// and the run's state as a table (Kruskal's entries with their status,
// Prim's vertices with their best crossing edge), the current row selected
// and scrolled into view. It shows what the run reasoning says at a
// position; it decides nothing.

#include <QWidget>

class QLabel;
class QTableView;
class TGraphList;
class TReasoningRows;
class TRunReasoning;

class TReasoningPanel : public QWidget {
    Q_OBJECT
public:
    explicit TReasoningPanel(QWidget* parent = nullptr);
    ~TReasoningPanel() override;

    QLabel* Sentence = nullptr;
    QTableView* Table = nullptr;

    // The state at a position of the reasoning's recording. Both must stay
    // alive and unchanged until the next Show or Clear.
    void Show(const TRunReasoning& reasoning, const TGraphList& graph, int position,
              const QString& sentence, int currentRow);
    // No run: an empty table and the hint to start one.
    void Clear();

    // A cell's text as shown, for tests.
    QString CellText(int row, int column) const;
    int RowCount() const;

private:
    TReasoningRows* rows_ = nullptr;
};
