#pragma once

#include "apps/tabslip/module1.h"

#include "memo/core/memo_list.h"

#include "platform/widgets/window_registry.h"

#include "tests/support/fake_services.h"

#include <QStringList>

// The memo program with fake services and a scripted outside world: the titles of other
// programs' windows, whether the instance lock is free, and a count of endings in place of
// ending the event loop.
struct TabslipWorld : testing::FakeServices {
    QStringList otherWindows;
    bool lockFree = true;
    QStringList askedTitles;
    int lockRequests = 0;
    int endings = 0;

    memo::MemoState state;
    platform::WindowRegistry windows;
    tabslip::Module1 module{state, services, windows,
                            tabslip::Surroundings{
                                [this](const QString& title) {
                                    askedTitles.append(title);
                                    return otherWindows.contains(title);
                                },
                                [this] {
                                    ++lockRequests;
                                    return lockFree;
                                },
                                [this] { ++endings; },
                            }};
};
