#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The test classes of one test executable; each file adds its own with REGISTER_SUITE, and
// tests/support/suite_main.cpp (with widgets) or core_suite_main.cpp (without) runs them all.
using SuiteFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<SuiteFactory>& suites();
// Runs every suite; 0 when all passed.
int runSuites(int argc, char** argv);

template <class T> struct SuiteRegistration {
    SuiteRegistration() {
        suites().push_back([] { return std::make_unique<T>(); });
    }
};

#define REGISTER_SUITE(T) static const SuiteRegistration<T> registration##T
