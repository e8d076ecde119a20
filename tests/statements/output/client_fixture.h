#pragma once

#include "database/createab.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

/// A client/year created for real (version A balance sheet, income statement
/// by nature, annual report), its container open in a session.
class CreatedClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.mkdir("00123");
        createab(ClientYear{m_folder, "001", 2023, "838", m_dir.mkdir("prog")},
                 ClientVersions{"2", "O", "A"});
        m_db = m_session.openDatabase(containerPath(m_folder));
    }

    TempFolder m_dir;
    QString m_folder;
    tbl::DataSession m_session;
    std::shared_ptr<tbl::Database> m_db;
};
