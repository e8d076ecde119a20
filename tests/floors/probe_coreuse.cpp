// Builds as a core: Qt Core's own classes are what a core is made of.
#include <QDate>
#include <QString>

int floorProbe()
{
    return int(QDate(2023, 12, 31).toString(QStringLiteral("yyyy.MM.dd")).size());
}
