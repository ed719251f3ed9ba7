/*
 * Three table models for the balance window. Each is filled by setBalance from one BalanceResult
 * and reset as a whole. BalanceDrawModel copies the per-draw rows. BalanceTotalsModel keeps the
 * totals for a seen row and an expected row. HitTallyModel flattens the hit tallies into one row
 * per type and hit count. Winning rows share one background colour, and every amount goes through
 * formatCents.
 */
#include "gui/evaluation/BalanceModels.h"

#include "common/GermanFormat.h"
#include "draws/KenoRules.h"

#include <QBrush>
#include <QColor>
#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

const QColor kWinBackground(204, 255, 204);
const QColor kExpectedBackground(255, 236, 139);
const QColor kLoss(192, 0, 0);

// Numbers in all three grids are right-aligned and centred vertically.
QVariant rightAligned()
{
    return int(Qt::AlignRight | Qt::AlignVCenter);
}

QString percentText(const std::optional<Fraction> &percent)
{
    // An absent percentage shows a dash. Otherwise the value is shown with two decimals and a
    // percent sign.
    return percent ? formatExact(*percent, 2) + u" %"_s : u"–"_s;
}

} // namespace

// --- Per draw ---------------------------------------------------------------

void BalanceDrawModel::setBalance(const BalanceResult &result)
{
    // A full reset, because both the row count and every cell may change.
    beginResetModel();
    m_draws = result.draws;
    endResetModel();
}

int BalanceDrawModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_draws.size());
}

int BalanceDrawModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BalanceDrawModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // checkIndex has already bounded the row, so this index lies inside m_draws.
    const BalanceDraw &row = m_draws[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case DateColumn: return dateText(row.date);
        case StakeColumn: return formatCents(row.stakeCents);
        case KenoColumn: return formatCents(row.kenoWinningsCents);
        case Plus5Column: return formatCents(row.plus5WinningsCents);
        case WinningsColumn: return formatCents(row.winningsCents());
        case BalanceColumn: return formatCents(row.balanceCents);
        default: return {};
        }
    // The whole row gets the win background when the KENO and Plus 5 winnings together,
    // winningsCents, are above zero.
    case Qt::BackgroundRole: return QBrush(row.winningsCents() > 0 ? kWinBackground : QColor(Qt::white));
    case Qt::ForegroundRole:
        // Only the balance column turns to the loss colour, and only while the running balance is
        // below zero.
        return QBrush(index.column() == BalanceColumn && row.balanceCents < 0 ? kLoss : QColor(Qt::black));
    case Qt::TextAlignmentRole:
        return index.column() == DateColumn ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) : rightAligned();
    default: return {};
    }
}

QVariant BalanceDrawModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{u"Datum"_s,         u"Einsatz (€)"_s,   u"Gewinn KENO"_s,
                                     u"Gewinn Plus 5"_s, u"Gewinn gesamt"_s, u"Saldo (€)"_s};
    // value gives an empty string for any section past the six headers.
    return headers.value(section);
}

// --- Totals -----------------------------------------------------------------

void BalanceTotalsModel::setBalance(const BalanceResult &result)
{
    beginResetModel();
    m_totals = result;
    // The per-draw rows are dropped from the copy because the totals grid never reads them.
    m_totals.draws.clear();
    // m_shown tells a cleared model apart from a balance of zero. Until setBalance runs, text
    // returns nothing but the captions.
    m_shown = true;
    endResetModel();
}

void BalanceTotalsModel::clear()
{
    beginResetModel();
    m_totals = {};
    m_shown = false;
    endResetModel();
}

int BalanceTotalsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int BalanceTotalsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString BalanceTotalsModel::text(int row, int column) const
{
    // Captions show even after clear, so both rows keep their labels.
    if (column == CaptionColumn)
        return row == SeenRow ? u"Tatsächlich"_s : u"Erwartet"_s;
    if (!m_shown)
        return {};
    const BalanceResult &r = m_totals;
    const bool seen = row == SeenRow;
    switch (column) {
    // The seen row reads stored totals. The expected row derives stake, balance and return through
    // methods, and only its winnings come from a stored field.
    case StakeColumn: return formatCents(seen ? r.stakeCents : r.expectedStakeCents());
    case WinningsColumn: return seen ? formatCents(r.winningsCents) : formatCents(r.expectedWinningsCents);
    case BalanceColumn: return seen ? formatCents(r.balanceCents) : formatCents(r.expectedBalanceCents());
    case ReturnColumn: return percentText(seen ? r.returnPercent() : r.expectedReturnPercent());
    default: return {};
    }
}

QVariant BalanceTotalsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), index.column());
    // The expected row keeps its own background across every column.
    case Qt::BackgroundRole: return QBrush(index.row() == ExpectedRow ? kExpectedBackground : QColor(Qt::white));
    case Qt::FontRole:
        if (index.column() == CaptionColumn) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == CaptionColumn ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) : rightAligned();
    default: return {};
    }
}

QVariant BalanceTotalsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{QString(), u"Einsätze (€)"_s, u"Gewinne (€)"_s, u"Saldo (€)"_s, u"Rückfluss"_s};
    return headers.value(section);
}

// --- Hit counts -------------------------------------------------------------

void HitTallyModel::setBalance(const BalanceResult &result)
{
    beginResetModel();
    m_rows.clear();
    // Each tally becomes type + 1 rows, hits counting down from type to 0. For example, a type 3
    // tally gives rows for 3, 2, 1 and 0 hits. seen and expected must hold at least type + 1
    // entries.
    for (const HitCountTally &tally : result.hits)
        for (int h = tally.type; h >= 0; --h)
            m_rows.push_back({tally.type, h, tally.seen[std::size_t(h)], tally.expected[std::size_t(h)]});
    endResetModel();
}

int HitTallyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HitTallyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HitTallyModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TypeColumn: return QString::number(row.type);
        case HitsColumn: return QString::number(row.hits);
        case SeenColumn: return formatInteger(row.seen);
        case ExpectedColumn: return formatExact(row.expected, 2);
        default: return {};
        }
    // A row counts as a win when Gewinnklasse returns a class above zero for that type and hit
    // count.
    case Qt::BackgroundRole: return QBrush(Gewinnklasse(row.type, row.hits) > 0 ? kWinBackground : QColor(Qt::white));
    case Qt::TextAlignmentRole: return rightAligned();
    default: return {};
    }
}

QVariant HitTallyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{u"KENO-Typ"_s, u"Treffer"_s, u"gesehen"_s, u"erwartet"_s};
    return headers.value(section);
}

} // namespace vx
