/*
 * Turns a test executable's command line into a RunPlan. read sorts the arguments into suites
 * picked, test functions, Qt Test options and the runner's -suites flag. runsOfFunctions gives
 * each chosen suite the functions it has and reports names that no suite has. planRun then handles
 * listings and help, and gives each run the options, renaming -o files per suite when several
 * suites run. testFunctionsOf finds the functions a suite offers from its meta-object.
 */
#include "tests/support/suite_plan.h"

#include <QMetaMethod>

#include <algorithm>

namespace testing {

namespace {

using namespace Qt::Literals::StringLiterals;

// Qt Test's options that take the next argument as their value.
const QStringList OptionsWithValue{
    u"-o"_s,           u"-eventdelay"_s,   u"-keydelay"_s,     u"-mousedelay"_s, u"-maxwarnings"_s,
    u"-perfcounter"_s, u"-minimumvalue"_s, u"-minimumtotal"_s, u"-iterations"_s, u"-median"_s};
// A text after the last comma of an -o value counts as a format only when it is one of these.
const QStringList LogFormats{u"txt"_s,      u"csv"_s,      u"junitxml"_s, u"xml"_s,
                             u"lightxml"_s, u"teamcity"_s, u"tap"_s};
const QStringList HelpOptions{u"-help"_s, u"--help"_s};

// The runner's usage, put ahead of the help that Qt Test itself prints.
const QString Usage = uR"( Suites: [suite...] [options] [testfunction[:testdata]]...
    A suite is named by its file test_<suite>.cpp or by its class; by default all run.
    A test function runs in each chosen suite that has it.
 -suites             : Lists the suites
 -functions          : Lists the test functions of the suites
 -o filename,format  : With several suites, each writes filename.<suite>.<ending>

)"_s;

// The function of a "function[:data tag]" argument; "name()" names the same function as "name".
QString functionName(const QString& argument) {
    // Everything before the first colon, or the whole argument when it has no colon;
    // "substituteDays:2026" gives "substituteDays".
    QString name = argument.section(u':', 0, 0);
    if (name.endsWith(u"()"))
        name.chop(2);
    return name;
}

// Suites are held as indexes into the suite list, in the order first named; functions are held as
// written; options are held in order, with their values.
struct CommandLine {
    QList<qsizetype> suites;
    QStringList functions;
    QStringList options;
    bool listSuites = false;
};

// Matches either the file-derived name or the class name and returns the first match, or -1 when
// none matches.
qsizetype suiteNamed(const QList<SuiteInfo>& suites, const QString& name) {
    for (qsizetype i = 0; i < suites.size(); ++i)
        if (suites[i].name == name || suites[i].className == name)
            return i;
    return -1;
}

CommandLine read(const QList<SuiteInfo>& suites, const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // -suites belongs to the runner and is never passed to Qt Test.
        if (argument == u"-suites") {
            line.listSuites = true;
        } else if (argument.startsWith(u'-')) {
            line.options << argument;
            // The option's value is taken here so that it is never read as a suite or a function:
            // in "calendar -o holidays" the word holidays is a file name. An option that needs a
            // value but comes last is kept alone.
            if (OptionsWithValue.contains(argument) && i + 1 < arguments.size())
                line.options << arguments[++i];
        } else if (const qsizetype suite = suiteNamed(suites, argument); suite >= 0) {
            // A suite named twice runs once, at its first position.
            if (!line.suites.contains(suite))
                line.suites << suite;
        } else {
            // Any other argument is a test function; it is only checked against the suites later.
            line.functions << argument;
        }
    }
    // When no suite is named, every suite is chosen, in list order.
    if (line.suites.isEmpty())
        for (qsizetype i = 0; i < suites.size(); ++i)
            line.suites << i;
    return line;
}

// An output file of one suite among several: results.xml,junitxml becomes
// results.<suite>.xml,junitxml, so that no suite's results replace another's.
QString outputOfSuite(const QString& value, const QString& suite) {
    const qsizetype comma = value.lastIndexOf(u',');
    // A comma followed by an unknown format stays part of the file name.
    const bool formatted = comma >= 0 && LogFormats.contains(value.mid(comma + 1));
    const QString file = formatted ? value.left(comma) : value;
    // "-" is standard output, so every suite keeps writing to it unchanged.
    if (file == u"-")
        return value;
    const qsizetype slash = file.lastIndexOf(u'/');
    qsizetype dot = file.lastIndexOf(u'.');
    // The suite name goes before the last dot after the last slash, or at the end when there is no
    // such dot or the dot starts the file name. "out.d/results.xml" becomes
    // "out.d/results.calendar.xml", because the dot in "out.d" lies before the slash. "out.d/log"
    // becomes "out.d/log.holidays".
    if (dot <= slash + 1)
        dot = file.size();
    return file.left(dot) + u'.' + suite + file.mid(dot) +
           (formatted ? value.mid(comma) : QString());
}

// Copies the options. Only when several suites run is the value after each -o renamed, so a single
// suite writes exactly the file named. A trailing -o with no value is left as it is.
QStringList optionsOfSuite(const QStringList& options, const QString& suite, bool several) {
    QStringList own = options;
    if (several)
        for (qsizetype i = 0; i + 1 < own.size(); ++i)
            if (own[i] == u"-o")
                own[i + 1] = outputOfSuite(own[i + 1], suite);
    return own;
}

// The -suites output: one line per suite, its name and then its class name.
QString suiteListing(const QList<SuiteInfo>& suites) {
    QString listing;
    for (const SuiteInfo& suite : suites)
        listing += suite.name + u' ' + suite.className + u'\n';
    return listing;
}

// The runner's own -functions listing for several suites: one "suite function" line per function
// of each planned run, in run order.
QString functionListing(const QList<SuiteInfo>& suites, const QList<SuiteRun>& runs) {
    QString listing;
    for (const SuiteRun& run : runs)
        for (const QString& function : suites[run.suite].functions)
            listing += suites[run.suite].name + u' ' + function + u'\n';
    return listing;
}

// The chosen suites' names, joined by commas, for the unknown-function message.
QString names(const QList<SuiteInfo>& suites, const QList<qsizetype>& chosen) {
    QStringList all;
    for (qsizetype suite : chosen)
        all << suites[suite].name;
    return all.join(u", "_s);
}

// The chosen suites that have one of the functions asked for, each given those it has; every
// suite when no function is named.
RunPlan runsOfFunctions(const QList<SuiteInfo>& suites, const CommandLine& line) {
    RunPlan plan;
    for (qsizetype suite : line.suites) {
        QStringList own;
        // Matching uses the bare function name, but the argument is passed on as written, with any
        // data tag or "()".
        for (const QString& function : line.functions)
            if (suites[suite].functions.contains(functionName(function)))
                own << function;
        // A chosen suite that has none of the named functions is left out rather than run whole.
        if (line.functions.isEmpty() || !own.isEmpty())
            plan.runs.push_back({suite, own});
    }
    // Each function argument must appear in at least one run. Each one that does not adds its own
    // line, naming every chosen suite.
    for (const QString& function : line.functions)
        if (std::ranges::none_of(
                plan.runs, [&](const SuiteRun& run) { return run.arguments.contains(function); }))
            plan.error +=
                u"Unknown test function: '%1' in %2\n"_s.arg(function, names(suites, line.suites));
    // Reached only when the suite list itself is empty, because with no functions named every
    // chosen suite gets a run.
    if (plan.runs.isEmpty() && plan.error.isEmpty())
        plan.error = u"No suite to run\n"_s;
    return plan;
}

} // namespace

// methodCount includes inherited methods, so the base class's tests come first, as the
// derived-class test shows. Only private slots with no parameters and a void result are kept,
// minus the *_data functions and the four hooks.
QStringList testFunctionsOf(const QMetaObject& meta) {
    static const QList<QByteArray> notTests{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QStringList functions;
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && method.returnType() == QMetaType::Void &&
            !name.endsWith("_data") && !notTests.contains(name))
            functions << QString::fromLatin1(name);
    }
    return functions;
}

RunPlan planRun(const QList<SuiteInfo>& suites, const QStringList& arguments) {
    const CommandLine line = read(suites, arguments);
    // -suites takes precedence over everything else: only the listing is returned and nothing
    // runs.
    if (line.listSuites)
        return {suiteListing(suites), {}, {}};
    RunPlan plan = runsOfFunctions(suites, line);
    // An error drops all runs, so nothing runs and the executable fails.
    if (!plan.error.isEmpty())
        return {{}, {}, plan.error};
    const bool several = plan.runs.size() > 1;
    // Qt Test prints these for one class and ends the process.
    if (std::ranges::any_of(HelpOptions,
                            [&](const QString& o) { return line.options.contains(o); })) {
        // The usage is printed first and only the first run is kept. That run's arguments still
        // include -help, so Qt Test's options follow the runner's.
        plan.listing = Usage;
        plan.runs.resize(1);
    } else if (several && line.options.contains(u"-functions"_s)) {
        return {functionListing(suites, plan.runs), {}, {}};
    } else if (several && line.options.contains(u"-datatags"_s)) {
        return {{}, {}, u"-datatags lists the data tags of one suite: name it\n"_s};
    }
    // Options come before the function arguments: "monthLength -silent" becomes "-silent
    // monthLength".
    for (SuiteRun& run : plan.runs)
        run.arguments =
            optionsOfSuite(line.options, suites[run.suite].name, several) + run.arguments;
    return plan;
}

} // namespace testing
