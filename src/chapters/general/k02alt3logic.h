#pragma once

// `k02alt3`'s tables: the record, the flags and the print tables, with the register row.

#include "chapters/frame/screenlogic.h"

namespace general {

class k02alt3Logic : public chapters::ScreenLogic
{
public:
    k02alt3Logic();
};

} // namespace general
