#pragma once

#include "platform/forms/baseform.h"
#include "platform/table/workarea.h"

#include <QString>
#include <optional>
#include <vector>

class QLineEdit;
class QTableView;
class TablePicker;
class TableGridModel;

/// The street-type picker "Közterület jellege" on the `kozter` list of `folder` (the
/// working folder: the client/year folder while a client is open, else the program folder;
/// a folder without its own list uses the program folder's). Modal. Sets state().billkod to
/// 13 when a row was chosen (Enter, double click) and to 27 otherwise, and returns the name
/// of the row the list stands on, blank-padded to 15 characters, chosen or not. An empty
/// list (or one that cannot be opened) ends it at once with 27 and "".
QString gykozt(const QString& folder, QWidget* parent = nullptr);

/// The calling contract in one step, for a street-type box's F1: the chosen name
/// (right-trimmed), or nothing when the picker was left without choosing.
std::optional<QString> pickStreetType(const QString& folder, QWidget* parent = nullptr);

/// The database that holds the list `gykozt` shows for `folder`.
QString kozterDatabase(const QString& folder);

/// The list and its position, apart from the window: record order until the first search,
/// name order from then on. The name order is that of the tag `nagynev` with accented letters
/// sorted among their plain ones ("állomás" among the a's), so a search text typed without
/// accents finds accented names too.
class gykoztLogic
{
public:
    /// Reads the list of an open `kozter` in its stored order.
    explicit gykoztLogic(tbl::WorkArea& kozter);

    int rowCount() const { return int(m_rows.size()); }
    QString name(int row) const; ///< right-trimmed
    /// The rows' record numbers in the present order.
    std::vector<qint64> recnos() const;
    int current() const { return m_current; }
    void setCurrent(int row);
    bool tagOrder() const { return m_tagOrder; }

    /// Switches to name order and stands on the first name equal to the trimmed text or
    /// the first that sorts after it, case and accents aside; on the last name when none
    /// does. An empty text stands on the first name.
    void search(const QString& text);
    /// One row up or down, staying on the first and the last.
    void move(int by);

    /// The key a name sorts and is searched by.
    static QString sortKey(const QString& name);

private:
    struct Row
    {
        QString name;
        QString key;
        qint64 recno;
    };
    std::vector<Row> m_rows;
    int m_current = 0;
    bool m_tagOrder = false;
};

/// The picker's window. `open` opens the list in the form's own set of tables.
class gykoztForm : public kep1
{
    Q_OBJECT

public:
    explicit gykoztForm(QWidget* parent = nullptr);
    ~gykoztForm() override;

    /// Opens `kozter` of the database `path` and shows it on its first row. False (after
    /// the open-error message) when it cannot be opened.
    bool open(const QString& path);
    int rowCount() const { return m_logic ? m_logic->rowCount() : 0; }
    /// The name the list stands on, blank-padded to 15 characters.
    QString currentName() const;
    QLineEdit* searchBox() const;
    QTableView* list() const;
    const gykoztLogic* logic() const { return m_logic.get(); }
    bool highlighted() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose();

    tbl::DataSession m_session;
    std::unique_ptr<gykoztLogic> m_logic;
    TablePicker* m_picker;
    TableGridModel* m_model = nullptr;
};
