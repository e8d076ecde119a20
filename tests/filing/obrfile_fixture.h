#pragma once

// What the filing-file tests share: a created client "001" (Minta Kft.) whose 2023 year is
// open, and files written whole.

#include "clients_fixture.h"

#include <QFile>

class ObrFileTest : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(QStringLiteral("001"), QStringLiteral("Minta Kft."));
        RunState& st = state();
        st.pvkod = QStringLiteral("001");
        st.pev = 2023;
        st.pkonyv = makeYear(QStringLiteral("001"), 2023);
    }

    static void writeAll(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};
