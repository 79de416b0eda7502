#include <gmock/gmock.h>
#include <xercesc/util/PlatformUtils.hpp>

// The plugin leaves the initialisation of Xerces to the process that it runs in.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    const int result = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}
