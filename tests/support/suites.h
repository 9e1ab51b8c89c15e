#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The test classes of one test executable; each file adds its own with REGISTER_SUITE, and
// tests/support/suite_main.cpp runs them all.
using SuiteFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<SuiteFactory>& suites();

template <class T> struct SuiteRegistration {
    SuiteRegistration() {
        suites().push_back([] { return std::make_unique<T>(); });
    }
};

#define REGISTER_SUITE(T) static const SuiteRegistration<T> registration##T
