#pragma once

#include "platform/forms/inputbox.h"

#include <functional>

namespace clients {

/// An input box whose check on leaving is supplied by its screen: the check
/// shows its own message and returns false to keep the focus in the box.
class CheckedBox : public InputBox
{
    Q_OBJECT

public:
    explicit CheckedBox(QWidget* parent = nullptr) : InputBox(parent) {}
    void setCheck(std::function<bool()> check) { m_check = std::move(check); }

protected:
    bool acceptLeave() override { return !m_check || m_check(); }

private:
    std::function<bool()> m_check;
};

} // namespace clients
