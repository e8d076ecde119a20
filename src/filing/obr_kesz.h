#pragma once

#include "filing/obr_keszlogic.h"
#include "platform/forms/baseform.h"
#include "shell/menu.h"

#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The filing screen "Adatok exportálása az Online Beszámoló Űrlapkitöltő Rendszerbe (OBR)":
/// the five attachment rows, the upload and ".obr" folders, "OBR fájl elkészítése" and the
/// help window. Every change is written into the cover-sheet record at once. Controls are
/// named by their record field ("a3303" the tick, "a3302" the name, "m3304" the size) and,
/// for the buttons of a row, by a letter and the attachment code ("f330" upload, "n330"
/// view, "t330" delete).
class obr_kesz : public ZoomForm
{
    Q_OBJECT

public:
    /// Opens what the screen shows and builds it; opened() tells whether it could (a refusal
    /// has been shown).
    explicit obr_kesz(QWidget* parent = nullptr);
    ~obr_kesz() override;

    /// Opens the screen (modeless, deleted when closed); null when it refuses to open.
    static obr_kesz* run();
    bool opened() const { return m_opened; }

    filing::obr_keszLogic& logic() { return m_logic; }

private:
    struct Row
    {
        QCheckBox* tick = nullptr;
        QPushButton *upload = nullptr, *view = nullptr, *remove = nullptr;
        QLabel *nameLabel = nullptr, *sizeLabel = nullptr;
        QLineEdit *name = nullptr, *size = nullptr;
    };
    void build();
    void melleklet_all(const filing::Attachment& a);
    void showAll();
    void feltoltes(const filing::Attachment& a);

    filing::obr_keszLogic m_logic;
    std::map<QString, Row> m_rows;
    QLineEdit* m_e3301 = nullptr;
    QLineEdit* m_e3302 = nullptr;
    QString m_vutvonal;
    menu::MenuLock m_lock;
    bool m_opened = false;
};
