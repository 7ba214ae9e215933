// The entry of every test program.

#include <gtest/gtest.h>

int main(int nArguments, char** aszArguments)
{
    testing::InitGoogleTest(&nArguments, aszArguments);
    return RUN_ALL_TESTS();
}
