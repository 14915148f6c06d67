// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The command line, read before the application object exists.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Options that the application object takes for itself: a session manager
// restarts the game with -session, and a player may choose the platform or
// the style.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
};

void Print(std::FILE* stream, const QString& text) {
    std::fputs(qUtf8Printable(text), stream);
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A tile puzzle: clear the board by removing groups of one colour."));
    // Qt's own help option would offer --help-all, which lists the options of
    // an application object that does not exist yet.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const bool parsed = parser.parse(arguments);
    const bool unexpected = !parsed || !parser.positionalArguments().isEmpty();
    const bool helpAsked = parsed && parser.isSet(help);
    if (!unexpected && !helpAsked && !parser.isSet(version))
        return std::nullopt;

    // The help names the program as it was started, which it learns from an
    // application object: one without a display.
    int count = argc;
    QCoreApplication application(count, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Drupo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DRUPO_VERSION));
    if (unexpected) {
        const QString error =
            parsed ? QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().constFirst())
                   : parser.errorText();
        Print(stderr, error + QStringLiteral("\n\n") + parser.helpText());
        return 2;
    }
    if (helpAsked)
        Print(stdout, parser.helpText());
    else
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
    return 0;
}
