#pragma once

// The tab captions of a chapter screen where they differ from the paged form's own: the done
// caption of the screen ("1.o. K" on one screen, "1.o K" on another) and a page whose first
// caption differs until it is first left ("10. oldal", then "10.oldal").
//
//     m_captions = new chapters::TabCaptions(this, u"%1.o. K"_s);   // in the screen's constructor
//     m_captions->setFirstCaption(10, u"10. oldal"_s);
//     void pageActivated(int n) override { m_captions->refresh(n); ... }
//
// refresh() then gives every enabled page its caption by its flag (the done caption in navy,
// else the number and ".oldal" in black) and the page in front its caption in red; disabled
// pages keep what the paged form gave them ("Nem kell", "ÉVES").

#include <QMap>
#include <QSet>
#include <QString>

class lapform;

namespace chapters {

class TabCaptions
{
public:
    TabCaptions(lapform* form, const QString& doneFormat);

    void setFirstCaption(int page, const QString& caption);
    /// Page `front` is in front now; every enabled page's caption is set again.
    void refresh(int front);
    /// The caption page `n` has by its flag and history (not its colour).
    QString caption(int n) const;

private:
    lapform* m_form;
    QString m_done;
    QMap<int, QString> m_first;
    QSet<int> m_left;
    int m_front = 0;
};

} // namespace chapters
