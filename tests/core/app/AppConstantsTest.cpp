#include "app/AppConstants.h"
#include "app/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

TEST(WindowTitles, ProductVersionAndSuffix)
{
    const std::vector<std::pair<WindowTitle, QString>> titles = {
        {WindowTitle::Auswertung, u"Varnaplex 2.7.1.0 - Zentrale"_s},
        {WindowTitle::Eingabe, u"Varnaplex 2.7.1.0 - Spielschein-Eingabe"_s},
        {WindowTitle::Qlinks, u"Varnaplex 2.7.1.0 - Gewinnzahlen-Favoriten"_s},
        {WindowTitle::Statistik1, u"Varnaplex 2.7.1.0 - Gewinnreihen-Statistik"_s},
        {WindowTitle::Chart1, u"Varnaplex 2.7.1.0 - Statistik-Chart"_s},
        {WindowTitle::Analyse, u"Varnaplex 2.7.1.0 - Analyse"_s},
        {WindowTitle::NueberK, u"Varnaplex 2.7.1.0 - n über k"_s},
        {WindowTitle::Plain, u"Varnaplex 2.7.1.0"_s},
        {WindowTitle::TrailingBlank, u"Varnaplex 2.7.1.0 "_s},
        {WindowTitle::Info, u"- Programm-Info"_s},
    };
    for (const auto &[window, title] : titles)
        EXPECT_EQ(windowTitle(window), title);
}

TEST(Constants, TypeWordsAndClassColours)
{
    EXPECT_EQ(kenoTypeWord(2), u"Zwei"_s);
    EXPECT_EQ(kenoTypeWord(5), u"Fünf"_s);
    EXPECT_EQ(kenoTypeWord(10), u"Zehn"_s);
    EXPECT_TRUE(kenoTypeWord(11).isEmpty());
    EXPECT_EQ(winClassColours(1).background, (Rgb{254, 187, 54}));
    EXPECT_EQ(winClassColours(9).text, (Rgb{255, 255, 255}));
    EXPECT_EQ(winClassColours(12).background, (Rgb{199, 253, 138}));
    EXPECT_EQ(winClassColours(0).background, (Rgb{255, 255, 255}));
    EXPECT_EQ(winClassColours(13).text, (Rgb{0, 0, 0}));
}

TEST(Folders, FirstStartCreatesTheDataFolder)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (home.path() + u"/share"_s).toLocal8Bit());
    EXPECT_TRUE(initFolders());
    EXPECT_EQ(dataFolder(), home.path() + u"/share/Varnaplex/"_s);
    EXPECT_TRUE(QDir(dataFolder()).exists());
    EXPECT_FALSE(initFolders()); // second start: already there
    EXPECT_TRUE(tempFile().endsWith(u"/tmp.tmp"_s));
    EXPECT_EQ(dataFilePath(u"KenoZahlen.tpp"_s), dataFolder() + u"KenoZahlen.tpp"_s);
    qputenv("XDG_DATA_HOME", saved);
}
