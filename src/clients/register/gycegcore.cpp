/*
 * Moves the register's row pointer for the client list. A seek or step that runs off the end is
 * brought back to a real row, so that on a register with rows the list has one to show.
 */
#include "clients/register/gycegcore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace clients {

bool gycegCore::open(const QString& startCode)
{
    m_ceg.setOrder(u"vkod"_s);
    m_ceg.goTop();
    if (m_ceg.eof())
        return false;
    m_ceg.seek(startCode.trimmed().toUpper());
    if (m_ceg.eof())
        m_ceg.goBottom();
    return true;
}

void gycegCore::search(const QString& text)
{
    m_ceg.setOrder(u"nagynev"_s);
    m_ceg.seek(text.trimmed().toUpper());
    if (m_ceg.eof())
        m_ceg.goBottom();
}

void gycegCore::step(int delta)
{
    if (m_ceg.eof()) {
        m_ceg.goBottom();
        return;
    }
    m_ceg.skip(delta);
    if (m_ceg.bof())
        m_ceg.goTop();
    else if (m_ceg.eof())
        m_ceg.goBottom();
}

// Also called for its side effect: a pointer past the end or on a deleted row goes to the first
// row.
bool gycegCore::isEmpty()
{
    if (m_ceg.eof() || m_ceg.deleted())
        m_ceg.goTop();
    return m_ceg.eof();
}

void gycegCore::codeOrder()
{
    m_ceg.setOrder(u"vkod"_s);
}

QString gycegCore::currentName() const
{
    return m_ceg.eof() || m_ceg.bof() ? QString() : m_ceg.text(u"vnev"_s);
}

} // namespace clients
