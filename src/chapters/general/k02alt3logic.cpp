#include "chapters/general/k02alt3logic.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

k02alt3Logic::k02alt3Logic()
    : ScreenLogic(
          {
              {u"bemutat"_s, OpenMode::Shared},
              // Held for the time of the screen, as the other general-part screens hold it.
              {u"szaltal"_s, OpenMode::Exclusive},
          },
          chapters::ScreenTables::Register)
{
}

} // namespace general
