#include "gui/printing/PrintGrids.h"

#include "gui/common/GridSetup.h"
#include "gui/common/SystemServices.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

const QColor kLabelColour(240, 240, 240);

// Whether every character of the text is a digit or one of the extra ones.
bool onlyAllowed(const QString &text, const QString &extra)
{
    return std::all_of(text.begin(), text.end(),
                       [&extra](QChar c) { return (c >= u'0' && c <= u'9') || extra.contains(c); });
}

bool isEditingShortcut(const QKeyEvent &key)
{
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(editing))
            return true;
    return false;
}

// Drops every key that types a character other than the allowed ones. Keys
// that type nothing pass: the keys that end an edit and the editing
// shortcuts (select all, copy, cut, undo). A paste takes the clipboard's
// text without its surrounding blanks when the edit would hold it as typed;
// anything else is refused whole, like a key outside the filter.
class KeyFilter : public QObject
{
public:
    KeyFilter(const QString &extra, QObject *parent)
        : QObject(parent)
        , m_extra(extra)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && key->matches(QKeySequence::Paste)) {
            paste(edit);
            return true;
        }
        const QString text = key->text();
        if (isEditingShortcut(*key) || std::none_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })
            || onlyAllowed(text, m_extra))
            return false;
        QApplication::beep();
        return true;
    }

private:
    void paste(QLineEdit *edit) const
    {
        if (edit->isReadOnly())
            return;
        const QString pasted = systemServices().clipboardText().trimmed();
        QString result = edit->text();
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        result.replace(start, edit->selectedText().size(), pasted);
        int end = start + int(pasted.size());
        const QValidator *validator = edit->validator();
        if (pasted.isEmpty() || !onlyAllowed(pasted, m_extra)
            || (validator && validator->validate(result, end) == QValidator::Invalid)) {
            QApplication::beep();
            return;
        }
        edit->insert(pasted);
    }

    QString m_extra;
};

// What an edit of the filtered keys may hold, at most maxLength characters
// (0: no limit). A longer text is refused whole rather than cut, which
// would make a wrong number look right.
QValidator *filteredText(const QString &extra, int maxLength, QObject *parent)
{
    const QString characters = u"[0-9"_s + QRegularExpression::escape(extra) + u"]"_s;
    const QString count = maxLength > 0 ? u"{0,"_s + QString::number(maxLength) + u"}"_s : u"*"_s;
    return new QRegularExpressionValidator(QRegularExpression(characters + count), parent);
}

} // namespace

TextCellModel::TextCellModel(QStringList headers, std::function<int()> rows, CellAt cell, LabelAt label,
                             QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
    , m_rows(std::move(rows))
    , m_cell(std::move(cell))
    , m_label(std::move(label))
    , m_shownRows(m_rows())
{
}

void TextCellModel::refresh()
{
    if (m_rows() != m_shownRows) {
        beginResetModel();
        m_shownRows = m_rows();
        endResetModel();
        return;
    }
    if (m_shownRows > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
}

int TextCellModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int TextCellModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TextCellModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QString *text = m_cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text ? *text : m_label(index.row(), index.column());
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter);
    case Qt::BackgroundRole: return QBrush(text ? QColor(Qt::white) : kLabelColour);
    default: return {};
    }
}

bool TextCellModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    QString *text = m_cell(index.row(), index.column());
    if (!text)
        return false;
    *text = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TextCellModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_cell(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TextCellModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole: return m_headers.at(section);
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

TipRowModel::TipRowModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TipRowModel::setRows(QList<TipRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TipRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TipRowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TipRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TipRow &row = m_rows.at(index.row());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter);
    if (role == Qt::BackgroundRole)
        return QBrush(column < ColFirstNumber ? kLabelColour : QColor(Qt::white));
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case ColLine: return QString::number(row.line);
    case ColType: return QString::number(row.type);
    case ColStake: return row.stakeEuro > 0 ? QString::number(row.stakeEuro) : QString();
    default: {
        const int i = column - ColFirstNumber;
        return i < row.numbers.size() && i < row.type ? QString::number(row.numbers.at(i)) : QString();
    }
    }
}

QVariant TipRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColLine: return u"Feld"_s;
    case ColType: return u"Typ"_s;
    case ColStake: return u"  €"_s;
    default: return QString::number(section - ColFirstNumber + 1);
    }
}

QLabel *noteLabel(const QString &text, QWidget *parent, bool wrap)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(wrap);
    return l;
}

QLabel *redNote(const QString &text, QWidget *parent)
{
    QLabel *l = noteLabel(text, parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(palette);
    return l;
}

QToolButton *helpButton(const QString &name, int context, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(u"?"_s);
    button->setToolTip(u"Hilfe"_s);
    QObject::connect(button, &QToolButton::clicked, parent, [context] { Hilfe(context); });
    return button;
}

void filterKeys(QWidget *widget, const QString &extra)
{
    widget->installEventFilter(new KeyFilter(extra, widget));
    // What comes in other ways (the context menu's paste) meets the same rule.
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->validator())
        edit->setValidator(filteredText(extra, 0, edit));
}

QLineEdit *digitEdit(const QString &name, const QString &text, int maxLength, QWidget *parent, const QString &extra)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    // The validator limits what the player types or pastes; a text the
    // program sets (a loaded format) stays whole.
    edit->setValidator(filteredText(extra, maxLength, edit));
    filterKeys(edit, extra);
    return edit;
}

EditCellDelegate::EditCellDelegate(bool digitsOnly, QObject *parent)
    : CellDelegate(parent)
    , m_digitsOnly(digitsOnly)
{
}

QWidget *EditCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = CellDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setAlignment(Qt::AlignHCenter);
        if (m_digitsOnly)
            filterKeys(line);
    }
    return editor;
}

void setUpEditGrid(QTableView *grid, int rowHeight, bool digitsOnly)
{
    setUpGrid(grid, rowHeight);
    grid->setItemDelegate(new EditCellDelegate(digitsOnly, grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                          | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

} // namespace vx
