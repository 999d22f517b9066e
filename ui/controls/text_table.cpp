/*
 * Fills a table widget with read-only texts and reads it back as tab-separated lines. The caller
 * sets up the columns and their header items first; fillTextTable sets only the rows, and
 * textTableText relies on the item it put in each cell.
 */
#include "text_table.h"

#include <QTableWidget>
#include <QTableWidgetItem>

namespace zvenar::ui {

namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

void fillTextTable(QTableWidget* table, const std::vector<QStringList>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList& texts = rows[static_cast<std::size_t>(row)];
        // The table's column count decides: with three columns, a row of two texts gets an empty
        // last cell, and a fourth text would be dropped. The table owns its items and deletes
        // those replaced.
        for (int column = 0; column < table->columnCount(); ++column) {
            table->setItem(
                row, column,
                cell(column < texts.size() ? texts[column] : QString(), column == 0 ? Qt::AlignLeft : Qt::AlignRight));
        }
    }
    table->resizeRowsToContents();  // now, not when the view next lays out its items:
    table->updateGeometry();        // its height follows its rows
}

QString textTableText(const QTableWidget* table) {
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column)) cells << table->horizontalHeaderItem(column)->text();
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int row = 0; row < table->rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < table->columnCount(); ++column) {
            // Skips the same columns as the header line, so that both stay aligned.
            if (!table->isColumnHidden(column)) cells << table->item(row, column)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace zvenar::ui
