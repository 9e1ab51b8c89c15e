#pragma once

#include "apps/tabslip/module1.h"

#include "memo/memo_list.h"

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/window_registry.h"

#include <QStringList>

// The memo program with fake services and a scripted outside world: the titles of other
// programs' windows, whether the instance lock is free, and a count of endings in place of
// ending the event loop.
struct TabslipWorld {
    QStringList otherWindows;
    bool lockFree = true;
    QStringList askedTitles;
    int lockRequests = 0;
    int endings = 0;

    platform::FixedClock clock{QDateTime(QDate(2026, 12, 11), QTime(10, 0))};
    platform::ScriptedDialogs dialogs;
    platform::ScriptedRandom random;
    platform::FakeScreen screen;
    platform::CapturingPrinter printer;
    platform::Services services{clock, dialogs, random, screen, printer};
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
