#pragma once

#include "platform/forms/baseform.h"
#include "platform/http/httpget.h"

#include <QPushButton>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

class FocusButton;
class QLabel;

/// The maker's web server and the addresses on it. The server is the setting
/// `beall.szerver` of the program folder; while it is blank, no address exists and
/// nothing is fetched or opened.
namespace maker {

/// The server setting ("" when it is blank or the settings cannot be read).
QString server();
/// `path` on the server; invalid while the server is blank or not an HTTPS address.
QUrl link(const QString& path);
/// The version file.
QUrl versionFileLink();
/// The installer of the running edition: "EBSZ_" + the edition (the first five
/// characters of `pverzio`) + "_TEL.exe".
QUrl installerLink();
/// The ordering page.
QUrl orderLink();
/// The user manual.
QUrl manualLink();

} // namespace maker

/// What the version file announces.
struct VersionNotice
{
    QString version; ///< the newest version text (22 characters)
    bool update;     ///< true: a newer build of this edition; false: a later year's edition
};

/// Reads the version file's body: "EBSZ" in upper case at the start, the build at
/// characters 10-12 (three digits), the version text at 14-35; a body longer than 100
/// characters once trimmed is ignored. A build above `pcver` (compared as text) is
/// announced, as a later edition when the version text's year (its first two characters)
/// is above that of `pverzio`. nullopt when nothing is to be shown.
std::optional<VersionNotice> readVersionFile(const QString& body, const QString& pcver,
                                             const QString& pverzio);

struct UpdateCheckOptions
{
    std::chrono::milliseconds timeout = http::kDefaultTimeout;
};

/// The update check of start-up: with the check switched on (`beall.figyel`) and a server
/// set, fetches the version file and shows `letolt` when it announces a newer build. Every
/// failure (no network, a wrong file, time-out) goes by without a message.
/// state().pvissza becomes true when the user chose the installer link.
void httpletolt(const UpdateCheckOptions& options = {});

/// The update dialog (modal) for the version text `version`: an update of this edition
/// (`update`) or a later edition. Returns state().pvissza, set when the installer link was
/// chosen.
bool letolt(const QString& version, bool update);

/// A push button that looks like a web link: its click opens `url` with the desktop's
/// program. A link that cannot be opened is reported and `opened` is not emitted.
class LinkButton : public QPushButton
{
    Q_OBJECT

public:
    LinkButton(const QString& caption, QWidget* parent = nullptr);
    void setUrl(const QUrl& url) { m_url = url; }
    QUrl url() const { return m_url; }

signals:
    /// The link was handed to the desktop.
    void opened();

private:
    void open();
    QUrl m_url;
};

/// The form of the update dialog; opens at its design size.
class letoltForm : public sform
{
    Q_OBJECT

public:
    letoltForm(const QString& version, bool update, QWidget* parent = nullptr);

protected:
    void init() override;

private:
    /// Switches the check off in the settings row (opened exclusively).
    void switchOff();

    FocusButton* m_off = nullptr;
};
