#pragma once

#include "database/createab.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

/// A client/year created for real (balance sheet "A", income statement "O", annual report),
/// its container open in a session.
class PrintingClient : public ::testing::Test
{
protected:
    void SetUp() override;

    /// The chapter program `nykod` that writes one section per text under page code
    /// nykod + "01", part "1".
    static printing::ChapterProgram sectionsOf(const QString& nykod, const QStringList& texts);
    /// `cskod` / `sor` / `szov1` of every line of `nyom` whose code begins with `prefix`, in
    /// section and line order, as "cskod sor: text".
    QStringList lines(const QString& prefix = {});
    /// The codes of the sections whose code begins with `prefix`, in code order.
    QStringList sections(const QString& prefix = {});

    TempFolder m_dir;
    QString m_folder;
    tbl::DataSession m_session;
    std::shared_ptr<tbl::Database> m_db;
};
