#include "ledger/fokszimportlogic.h"

#include "platform/forms/dialogresponder.h"
#include "shell/state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FokszimportLogic, ClientWithoutBookkeepingCodeIsRefused)
{
    resetState();
    state().atkonyv.clear();
    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s);
}
