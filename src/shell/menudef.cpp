/*
 * Holds the menu bar as constant tables, so that changing an item means changing one row here.
 * Small helper functions fill a bar's fields by position, makePads() lists the pads left to right
 * with their bars, and two accessors build each table once and hand out references to it. A bar
 * carries no code: run() in menuseq.cpp picks the action from its kind and passes on its id, and
 * available() decides from the same two fields whether it can be chosen. The ids must therefore
 * match the registered screen names and the names openDialog() compares.
 */
#include "shell/menudef.h"

using namespace Qt::StringLiterals;

namespace menu {

namespace {

// An empty BarDef is a separator because Act::Separator is the default of `act`; available()
// refuses it, so it can never be run.
BarDef sep()
{
    return {};
}

/// A screen opened after every open table was closed.
BarDef closing(const QString& caption, const QString& screen, const QString& tick = {})
{
    // Fields are set by position in the order of BarDef: kind, caption, id, closeFirst, tickRow,
    // alwaysSkipped. A field inserted in the middle of the struct would shift the values in all
    // these helpers.
    return {Act::Screen, caption, screen, true, tick, false};
}

/// A screen opened with the tables as they are.
BarDef keeping(const QString& caption, const QString& screen)
{
    // With closeFirst false, run() skips allbe(), so the screen starts with whatever tables are
    // open and has to deal with them itself.
    return {Act::Screen, caption, screen, false, {}, false};
}

// `name` must be one that openDialog() knows. A dialog bar is available whatever its name, and an
// unknown one would do nothing when chosen, without a message.
BarDef dialog(const QString& caption, const QString& name, bool closeFirst)
{
    return {Act::Dialog, caption, name, closeFirst, {}, false};
}

// For the menu's own procedures. closeFirst stays false because run() reads it just for screens
// and dialogs; a sequence that needs the tables closed does that itself. The id matters for
// ClientData and Restore, where available() looks up the screen of that name.
BarDef sequence(Act act, const QString& caption, const QString& id = {})
{
    return {act, caption, id, false, {}, false};
}

// The order of the pads and bars here is the order on the screen. Captions and ids are
// independent, so a caption can be reworded without touching the registration of its screen.
std::vector<PadDef> makePads()
{
    std::vector<PadDef> pads;

    // The two bars are enabled by different things: the selection by hooks().cegvalt, whatever its
    // id, the client data form by a screen registered as "cegkarb". clientDataSequence() runs that
    // name as a fixed string, so a new id here needs the same change there.
    pads.push_back({u"&Ugyfelek"_s,
                    u"ugyfelek"_s,
                    {
                        sequence(Act::Selection, u"Átlépés másik ügyfélre"_s, u"cegvalt"_s),
                        sequence(Act::ClientData, u"Ügyfél adatainak módosítása"_s, u"cegkarb"_s),
                    },
                    {}});

    // None of these bars names a tick row, so no completion flag is shown for them.
    pads.push_back({u"&Előkészítés"_s,
                    u"ELŐKÉSZÍTÉ"_s,
                    {
                        closing(u"OBR fedőlap kitöltése"_s, u"k00obr"_s),
                        sep(),
                        closing(u"Eredménykimutatás felvitele"_s, u"keredmk"_s),
                        closing(u"Mérleg felvitele"_s, u"kmerleg"_s),
                        closing(u"Cash flow"_s, u"kcash"_s),
                        sep(),
                        closing(u"Főkönyvi számlák"_s, u"fokszkep"_s),
                        sep(),
                        closing(u"Belföldi vevők teljesítetlen számlái"_s, u"atvevbel"_s),
                        closing(u"Beföldi szállítók teljesítetlen számlái"_s, u"atszabel"_s),
                        closing(u"Külföldi vevők teljesítetlen számlái"_s, u"atvevkul"_s),
                        closing(u"Külföldi szállítók teljesítetlen számlái"_s, u"atszakul"_s),
                        sep(),
                        closing(u"Előző év átvétele mérlegben, eredménykimutatásban és cash "
                                u"flow-ban"_s,
                                u"atemk"_s),
                        sep(),
                        closing(u"Szövegsorok átvétele másik ügyféltől"_s, u"atszov"_s),
                    },
                    {}});

    // Built ahead of the list because its flag has to be set before the pad copies it; a change to
    // merl5 after the push_back would not reach the menu. available() tests alwaysSkipped first,
    // so registering the screen does not enable the bar.
    BarDef merl5 = closing(u"Mérleghez kapcsolódó kiegészítések  /  5"_s, u"k07merl5"_s, u"M00"_s);
    // Screen 5 of the balance-sheet notes is reached only from screen 4 of the chain.
    merl5.alwaysSkipped = true;
    // The last argument is the value menuall() seeks in `kesz` under the order `lap`, so it must
    // match the table's rows exactly. A row that is not found clears the mark. Bar order is not
    // code order: M00 stands between 700 and 800.
    pads.push_back(
        {u"&Fejezetek"_s,
         u"fejezetek"_s,
         {
             closing(u"Általános rész  /  1"_s, u"k01alt1"_s, u"100"_s),
             closing(u"Általános rész  /  2"_s, u"k02alt2"_s, u"200"_s),
             closing(u"Általános rész  /  3"_s, u"k02alt3"_s, u"220"_s),
             sep(),
             closing(u"Tájékoztató rész"_s, u"k03taj"_s, u"300"_s),
             sep(),
             closing(u"Mérleghez kapcsolodó kiegészítések  /  1"_s, u"k04merl1"_s, u"400"_s),
             closing(u"Mérleghez kapcsolodó kiegészítések  /  2"_s, u"k05merl2"_s, u"500"_s),
             closing(u"Mérleghez kapcsolodó kiegészítések  /  3"_s, u"k06merl3"_s, u"600"_s),
             closing(u"Mérleghez kapcsolódó kiegészítések  /  4"_s, u"k07merl4"_s, u"700"_s),
             merl5,
             sep(),
             closing(u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  1"_s, u"k08ered1"_s,
                     u"800"_s),
             closing(u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  2"_s, u"k09ered2"_s,
                     u"900"_s),
             sep(),
             closing(u"Mutatószámok  /  1"_s, u"k10mut1"_s, u"E10"_s),
             closing(u"Mutatószámok  /  2"_s, u"k11mut2"_s, u"E20"_s),
         },
         {}});

    // These marks follow the same completion table as the chapters, with rows J00 to L00.
    pads.push_back({u"&Egyéb dokumentumok"_s,
                    u"EGYÉBDOKUM"_s,
                    {
                        closing(u"Jegyzőkönyv"_s, u"k19jegyz"_s, u"J00"_s),
                        closing(u"Egyszemélyes vállalkozás határozata"_s, u"k20jegyz"_s, u"J20"_s),
                        sep(),
                        closing(u"Adózott eredmény felhasználására vonatkozó határozat"_s,
                                u"k21kiv"_s, u"J30"_s),
                        sep(),
                        closing(u"Meghatalmazás"_s, u"k22megh"_s, u"K00"_s),
                        sep(),
                        closing(u"Üzleti jelentés"_s, u"k23uzlj"_s, u"L00"_s),
                    },
                    {}});

    // The first item closes the open tables before it starts, the second finds them as they were
    // left.
    pads.push_back({u"&Elektronikus beszámoló"_s,
                    u"elektronik"_s,
                    {
                        closing(u"PDF fájlok elkészítése"_s, u"elektron"_s),
                        sep(),
                        keeping(u"OBR fájl elkészítése"_s, u"obr_kesz"_s),
                    },
                    {}});

    pads.push_back({u"&Nyomtatás, exportálás"_s,
                    u"NYOMTATÁSE"_s,
                    {
                        closing(u"Nyomtatás"_s, u"nyomtat"_s),
                        sep(),
                        closing(u"Nyomtatás rtf dokumentumként"_s, u"rtfnyom"_s),
                    },
                    {}});

    // The repair and both backups have no id, since available() asks for their hooks instead.
    // "visszat" must stay equal to the name restoreSequence() runs. run() does nothing for the
    // sub-popup bar; its id ties it to the bars of earlierEditionBars().
    pads.push_back(
        {u"&Egyéb funkciók"_s,
         u"EGYÉBFUNKC"_s,
         {
             dialog(u"Nyomtatás dátuma"_s, u"nydatum"_s, false),
             dialog(u"Ablakok mérete"_s, u"meret"_s, true),
             sep(),
             // The recomputation and the index rebuild close the tables themselves.
             keeping(u"Főkönyvi számlák alapján kitöltött adatok újraszámolása"_s, u"fokfriss"_s),
             sep(),
             keeping(u"Adatok rendezése"_s, u"index"_s),
             sequence(Act::Repair, u"Adatbázis helyreállítása"_s),
             sep(),
             sequence(Act::ClientBackup, u"Mentés (aktuális cég )"_s),
             sequence(Act::FullBackup, u"Mentés (teljes állomány)"_s),
             sep(),
             sequence(Act::Restore, u"Adatok visszatöltése"_s, u"visszat"_s),
             sep(),
             dialog(u"Módosítások"_s, u"modos"_s, true),
             sep(),
             dialog(u"Névjegy"_s, u"nevj"_s, false),
             sep(),
             sequence(Act::SubPopup, u"Korábbi évek indítása"_s, kEarlierEditionsPopup),
             sep(),
             dialog(u"Kezelési leírás"_s, u"kezleir"_s, false),
         },
         {}});

    // A pad that acts itself has an empty popup name and no bars, and its action is the fourth
    // field. This one opens the same dialog as the "Névjegy" bar.
    pads.push_back({u"&Frissítés"_s, {}, {}, dialog(u"Frissítés"_s, u"nevj"_s, false)});
    pads.push_back(
        {u"&Kezelési leírás"_s, {}, {}, dialog(u"Kezelési leírás"_s, u"kezleir"_s, false)});
    // Exit is available whatever is registered, so the program can be left even when no screen is.
    pads.push_back({u"&Kilépés"_s, {}, {}, sequence(Act::Exit, u"Kilépés"_s)});
    return pads;
}

} // namespace

// Built on the first call and kept for the rest of the run, so references and pointers to its bars
// stay valid. The table is const: what changes during a run, such as enabling and check marks, has
// to be kept elsewhere.
const std::vector<PadDef>& padDefs()
{
    static const std::vector<PadDef> pads = makePads();
    return pads;
}

const std::vector<BarDef>& earlierEditionBars()
{
    static const std::vector<BarDef> bars = [] {
        std::vector<BarDef> b;
        // Counts down so that the newest year comes first, both ends included: 21 gives the
        // caption "2021_OBR" with the id "21", and 17 gives the last of five bars. The id is the
        // text elozoev() receives.
        for (int yy = 21; yy >= 17; --yy)
            b.push_back(sequence(Act::EarlierEdition, u"20%1_OBR"_s.arg(yy), QString::number(yy)));
        return b;
    }();
    return bars;
}

} // namespace menu
