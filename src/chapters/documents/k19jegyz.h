#pragma once

#include "chapters/documents/docscreen.h"
#include "chapters/documents/k19jegyzlogic.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/pagelist.h"

#include <QMap>
#include <QPointer>

class AmountBox;
class InputBox;
class QCheckBox;
class QLabel;

namespace chapters::documents {

/// The minutes of the members' meeting, "Jegyzőkönyv": three input pages (those present and
/// the quorum; the agenda, dividend and result; the debate, resolutions and votes) and the
/// preview, stored as document 91 when the screen closes.
class k19jegyz : public Chapter<k19jegyz, k19jegyzLogic, DocScreen>
{
    Q_OBJECT

public:
    explicit k19jegyz(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    chapters::PageList* attendees() const { return m_attendees; }

    /// Rebuilds one text from the current data (what its "Kitölt" does, without the focus).
    void rebuild(const QString& field);
    /// "Kitölt-  Ált.rész 1/4 alapján": the members of the chapter-1 screen again.
    void refillFromMembers();
    /// "Kitölt - Előző   év alapján": the previous year's vote type and attendees.
    void takeOverPreviousYear();

protected:
    bool prepare() override;
    void buildPages() override;
    void rules() override;
    void atlep() override;
    void pageActivated(int n) override;

private:
    QString build(const QString& field);
    void deriveWords();
    void applyVoteType();
    void applyLegalForm();
    void onStored(const QString& field);
    chapters::MemoEditor* addMemo(QWidget* page, const QString& field);
    void buildPage1();
    void buildPage2();
    void buildPage3();

    QMap<QString, int> m_answers; ///< the answers as last seen, to rebuild only on a change
    QPointer<chapters::BoundListWidget> m_attendeeList;
    QPointer<chapters::PageList> m_attendees; ///< m_attendeeList's
    InputBox* m_kelt = nullptr;
    InputBox* m_hsz = nullptr;
    InputBox* m_kvnev = nullptr;
    InputBox* m_ugyvnev = nullptr;
    InputBox* m_ugyv0 = nullptr;
    InputBox* m_etaggy = nullptr;
    AmountBox* m_szdb2 = nullptr;
    AmountBox* m_osztalek = nullptr;
    AmountBox* m_igen = nullptr;
    AmountBox* m_nem = nullptr;
    QCheckBox* m_vankv = nullptr;
    QCheckBox* m_vanugyv = nullptr;
    QLabel* m_szdb2Label = nullptr;
    QLabel* m_discharge = nullptr;
    QLabel* m_lossLabel = nullptr;
    QLabel* m_subject = nullptr;
    QLabel* m_subjectEnd = nullptr;
    QLabel* m_book = nullptr;
    QLabel* m_ugyvLabel = nullptr;
    bool m_gridEdited = false; ///< an attendee cell was written since the last commit
};

} // namespace chapters::documents
