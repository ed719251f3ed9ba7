#pragma once

#include "gui/common/CellDelegate.h"
#include "printing/SlipPlan.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QTableView;

namespace vx {

// The grids of the print and coordinate windows: views of the texts the
// core works on. Label cells (row captions) are read only; the other cells
// are the core's texts, edited in place.
class TextCellModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The text a cell edits, or nullptr for a label cell.
    using CellAt = std::function<QString *(int row, int column)>;
    using LabelAt = std::function<QString(int row, int column)>;

    TextCellModel(QStringList headers, std::function<int()> rows, CellAt cell, LabelAt label,
                  QObject *parent = nullptr);

    // After the core changed the texts (or the number of rows).
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    std::function<int()> m_rows;
    CellAt m_cell;
    LabelAt m_label;
    int m_shownRows = 0;
};

// The grid GReihen: the tip lines of the ticket read, read only.
class TipRowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColLine = 0, ColType = 1, ColStake = 2, ColFirstNumber = 3 };
    static constexpr int ColumnCount = 13;

    explicit TipRowModel(QObject *parent = nullptr);
    void setRows(QList<TipRow> rows);
    const QList<TipRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TipRow> m_rows;
};

// A note in the window's font, wrapped unless told; the red notes.
QLabel *noteLabel(const QString &text, QWidget *parent, bool wrap = true);
QLabel *redNote(const QString &text, QWidget *parent);
// A small "?" button that opens the help at the context.
QToolButton *helpButton(const QString &name, int context, QWidget *parent);

// Which keys an edit or a grid cell takes: the digits always, plus `extra`,
// and every key that types nothing (backspace, tab, the keys that end an
// edit, the editing shortcuts). Every other key is dropped with the
// system's beep. A pasted text is taken when it holds only those characters
// (blanks around it aside) and refused whole otherwise.
void filterKeys(QWidget *widget, const QString &extra = {});
// An edit of the filtered keys that the player can fill with at most
// maxLength characters, by typing or pasting.
QLineEdit *digitEdit(const QString &name, const QString &text, int maxLength, QWidget *parent,
                     const QString &extra = {});

// The program's cell drawing for an editable grid; its editors take only
// the filtered keys when `digitsOnly`, any key otherwise.
class EditCellDelegate : public CellDelegate
{
    Q_OBJECT
public:
    EditCellDelegate(bool digitsOnly, QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_digitsOnly;
};

// An editable grid of our look: cells centred on white, edited on a
// double click, a key or a selected click.
void setUpEditGrid(QTableView *grid, int rowHeight, bool digitsOnly);

} // namespace vx
