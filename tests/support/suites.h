#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace testing {

// The test classes of one test executable. Each file test_<name>.cpp holds one, registered with
// REGISTER_SUITE as the suite <name>; tests/support/suite_main.cpp (with widgets) or
// core_suite_main.cpp (without) runs them by name or all.
struct Suite {
    std::string_view name;
    const QMetaObject* metaObject;
    std::function<std::unique_ptr<QObject>()> make;
};
std::vector<Suite>& suites();
// Runs the suites the command line asks for; 0 when all passed.
int runSuites(int argc, char** argv);

constexpr std::string_view SuiteFilePrefix = "test_";
constexpr std::string_view SuiteFileSuffix = ".cpp";

constexpr std::string_view fileNameOf(std::string_view path) {
    return path.substr(path.find_last_of('/') + 1);
}
constexpr bool isSuiteFile(std::string_view path) {
    const std::string_view name = fileNameOf(path);
    return name.size() > SuiteFilePrefix.size() + SuiteFileSuffix.size() &&
           name.starts_with(SuiteFilePrefix) && name.ends_with(SuiteFileSuffix);
}
constexpr std::string_view suiteNameOf(std::string_view path) {
    const std::string_view name = fileNameOf(path);
    return name.substr(SuiteFilePrefix.size(),
                       name.size() - SuiteFilePrefix.size() - SuiteFileSuffix.size());
}

template <class T> struct SuiteRegistration {
    explicit SuiteRegistration(std::string_view name) {
        suites().push_back({name, &T::staticMetaObject, [] { return std::make_unique<T>(); }});
    }
};

} // namespace testing

// The suite of this file, named after it. CTest runs each suite by that name (see
// veldor_add_test), so a file holds one suite and its name says which.
#define REGISTER_SUITE(T)                                                                          \
    static_assert(testing::isSuiteFile(__FILE__), "a suite is registered in test_<name>.cpp");     \
    static const testing::SuiteRegistration<T> registeredSuite(testing::suiteNameOf(__FILE__))
