// A table of texts to read, not to edit: the analysis window's standard parts and the designer's
// elements, filled the same way and copied the same way.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QTableWidget;

namespace zvenar::ui {

// One row per entry, each cell selectable but not editable, the first column to the left and the
// others (numbers) to the right; each row as high as its texts.
void fillTextTable(QTableWidget* table, const std::vector<QStringList>& rows);

// The table as shown, tab-separated, with its header line: the columns shown, every row.
QString textTableText(const QTableWidget* table);

}  // namespace zvenar::ui
