#include "tests/app/AppEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "app/AnalyticsClientOptions.h"
#include "app/Application.h"

namespace {

Application* S_application = nullptr;
std::string S_dataHome;

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qx-app-tests-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "Cannot create the test data home.";
        S_dataHome = pattern;
        setenv("XDG_DATA_HOME", S_dataHome.c_str(), 1);

        // No test may send usage events anywhere but to a listener it starts.
        unsetenv(product::kAnalyticsEndpointVariable);
        unsetenv(product::kAnalyticsKeyVariable);
        product::SetAnalyticsClientOptions(product::AnalyticsClientOptions());

        application_ = std::make_unique<Application>("Quorvix SDK");
        ASSERT_TRUE(Application::Register(application_.get()));
        application_->StartReporting();
        S_application = application_.get();
    }

    void TearDown() override
    {
        S_application = nullptr;
        Application::Unregister();
        application_.reset();
        std::error_code error;
        std::filesystem::remove_all(S_dataHome, error);  // made by SetUp above
    }

private:
    std::unique_ptr<Application> application_;
};

[[maybe_unused]] ::testing::Environment* const S_environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace

namespace qxtest {

Application& GetTestApplication()
{
    if (S_application == nullptr) {
        std::abort();  // used outside the test run: the environment is not set up
    }
    return *S_application;
}

const std::string& GetTestDataHome()
{
    return S_dataHome;
}

}  // namespace qxtest
