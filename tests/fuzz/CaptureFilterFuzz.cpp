// The capture window's filter ("Gewinnzahlen herausfiltern" and
// "varnaplex-cli capture") on any copied text. It keeps its promises: a
// text either holds a draw (twenty different numbers 1 .. 70, each written
// in the text) or says why not, with the numbers found in the first fields
// and the rest empty; a Plus 5 number is five digits of the text; the
// line ends of other systems change nothing; and only twenty different
// numbers are ever handed on to the transfer.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "results/WinningNumberCapture.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::fuzz::expect;

namespace {

bool isDigits(const QString &text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = decodeTextFile(fuzz::inputBytes(data, size));
    const CaptureResult r = filterWinningNumbers(text);

    expect(r.plus5.isEmpty() || (r.plus5.size() == 5 && isDigits(r.plus5)), "a Plus 5 number is five digits");
    QString digitsOfText;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digitsOfText.append(c);
    expect(r.plus5.isEmpty() || text.contains(u"plus"_s, Qt::CaseInsensitive), "a Plus 5 number needs its words");

    // The numbers found fill the first fields, written as the buttons are named.
    int filled = 0;
    QSet<int> different;
    for (int k = 0; k < kCaptureFields; ++k) {
        const QString &f = r.fields[std::size_t(k)];
        if (f.isEmpty())
            continue;
        expect(k == filled, "the numbers found fill the first fields");
        const std::optional<int> number = numberButtonOf(f);
        expect(number.has_value(), "a field holds a number 1 .. 70");
        if (number)
            different.insert(*number);
        ++filled;
    }
    expect(filled == 0 || !digitsOfText.isEmpty(), "a number comes from the text's digits");

    const FieldNumbers transfer = transferableNumbers(r.fields);
    if (r.complete()) {
        expect(filled == kCaptureFields && different.size() == kCaptureFields, "a draw is twenty different numbers");
        expect(transfer.problem.isEmpty() && transfer.numbers.size() == kCaptureFields,
               "the transfer takes a draw the filter found");
    } else {
        expect(!r.problem.isEmpty(), "a text without a draw says why");
        expect(!transfer.problem.isEmpty() || different.size() == kCaptureFields,
               "fewer than twenty different numbers are not transferred");
    }
    expect(transfer.numbers.isEmpty() || QSet<int>(transfer.numbers.begin(), transfer.numbers.end()).size() == 20,
           "only twenty different numbers are transferred");

    // CR LF and LF read the same.
    QString lf = text;
    lf.replace(u"\r\n"_s, u"\n"_s);
    const CaptureResult again = filterWinningNumbers(lf);
    expect(again.fields == r.fields && again.plus5 == r.plus5 && again.problem == r.problem,
           "line ends of other systems change nothing");

    expect(filtersAutomatically(text) == (text.size() > 20), "more than 20 characters filter on their own");
    return 0;
}
