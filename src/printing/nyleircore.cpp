/*
 * Builds the printer-setup help as a list of paragraphs: a title, an introduction and numbered
 * steps, of which the first four are shared by both papers.
 */
#include "printing/nyleircore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

/// The steps up to the printer's paper tab, alike for both papers.
QStringList stepsToPaperTab()
{
    // The numbers are part of the text, and both branches of `nyleirSzoveg` go on from 5. A step
    // added or removed here means renumbering both of them.
    return {
        u"1. A Windows-ban nyissa meg a \"Sajátgép\"-et, majd a \"Nyomtatók\" mappát."_s,
        u"2. Jelölje ki a nyomtatót, amelyre nyomtatni fog."_s,
        u"3. Válassza a \"Fájl\" menü \"Tulajdonságok\" pontját."_s,
        u"4. Lépjen a \"Papír\" fülre."_s,
    };
}

} // namespace

QString nyleirSzoveg(QChar tip)
{
    QStringList p;
    // Only the capital 'A' selects the A4 text; an 'a' or a null character gets the fanfold one.
    if (tip == u'A') {
        p << u"Nyomtató beállítása A4-es lapra való nyomtatáshoz:"_s << QString()
          << u"A Windows alapértelmezett beállítása mellett nyomtatható, beállításra csak akkor "
             u"van szükség, ha az alapértelmezett beállítást korábban megváltoztatták."_s
          << QString();
        p << stepsToPaperTab();
        p << u"5. Papírméretnek válassza az A4-es méretet."_s
          << u"6. Az OK gombokkal lépjen ki a beállításokból."_s;
    } else {
        p << u"Nyomtató beállítása leporellóra való nyomtatáshoz:"_s << QString()
          << u"A beállításokat egyszer kell elvégezni!"_s << QString();
        p << stepsToPaperTab();
        p << u"5. Papírtípusnak válassza a \"FANFOLD2 (210mm x 12in)\" méretet."_s
          << u"6. Papírforrás: befűzött."_s
          << u"7. Mérje meg, mekkora a lap tetején az a rész, ahová a nyomtató nem tud nyomtatni, "
             u"és adja meg felső margóként (körülbelül 2000 század milliméter)."_s
          << u"8. Az OK gombokkal lépjen ki a beállításokból."_s << QString()
          << u"A programból való nyomtatáskor a nyomtató párbeszédablakában ellenőrizze, hogy a "
             u"Fanfold2 méret van-e kiválasztva; ha nem, minden nyomtatáskor ki kell választani."_s
          << u"Ha a nyomtatónak nincs Fanfold2 mérete, a Windows-ban hozzon létre egy egyéni "
             u"papírméretet a valódi papír méretével, és minden nyomtatáskor azt válassza."_s;
    }
    // An empty entry in the list becomes a blank line: title, "", introduction gives the title,
    // two CR LFs, then the introduction. The last paragraph gets no CR LF after it.
    return p.join(u"\r\n"_s);
}

} // namespace printing
