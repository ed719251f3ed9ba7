// The draws import of varnaplex-cli ("history import-csv"): accepted text
// gives valid draws, and the export of those draws reads back the same.
#include "FuzzSupport.h"

#include "draws/DrawHistory.h"
#include "draws/HistoryCsv.h"
#include "draws/KenoRules.h"

using namespace vx;
using vx::fuzz::expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    std::vector<TGewZahlen> draws(1); // a refused text must leave it alone
    const QByteArray before = encodeDraws(draws);
    QString error;
    if (!parseDrawCsv(bytes, draws, error)) {
        expect(!error.isEmpty(), "a refused text says why");
        expect(encodeDraws(draws) == before, "a refused text changes no draws");
        return 0;
    }
    expect(!draws.empty(), "accepted text holds draws");
    for (const TGewZahlen &draw : draws) {
        NumberSet seen;
        for (std::uint8_t n : draw.GZ) {
            expect(isKenoNumber(n) && !seen.contains(n), "twenty different numbers 1..70");
            seen.insert(n);
        }
        const QString plus5 = draw.plus5Text();
        expect(plus5.isEmpty() || plus5.size() == 5, "Plus 5 is empty or five digits");
    }

    // varnaplex-cli history export-csv, then import-csv again. Records are
    // compared as bytes, which is what the history file keeps.
    std::vector<TGewZahlen> again;
    const QString csv = formatDrawCsv(draws);
    expect(parseDrawCsv(csv.toUtf8(), again, error), "exported draws import again");
    expect(encodeDraws(again) == encodeDraws(draws), "exported draws import as the same records");
    return 0;
}
